/*
 * Turns one clip into a set of measurements in two stages. measureClip first reads the samples
 * directly for levels, steps and the loudest moment, then sums the power of overlapping FFT frames
 * to find where the energy lies in frequency. Loudness takes its own route: the whole clip is
 * transformed, weighted by frequency and transformed back, then scanned in short windows. Both
 * routes share one in-place FFT that needs a power-of-two length.
 */
#include "ClipStats.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace fb {

namespace {

constexpr size_t kFftSize = 4096;

// Forward radix-2 transform, unscaled: a forward and an inverse pass together multiply the data by
// n.
void fft(std::vector<std::complex<float>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // j is i with its bits reversed (for n = 8, 1 pairs with 4 and 3 with 6). Without i < j
        // each pair would be swapped twice and end up back in place.
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        float angle = -2.0f * 3.14159265f / static_cast<float>(len);
        std::complex<float> w(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<float> v(1.0f, 0.0f);
            for (size_t k = 0; k < len / 2; ++k) {
                auto u = a[i + k], t = a[i + k + len / 2] * v;
                a[i + k] = u + t;
                a[i + k + len / 2] = u - t;
                v *= w;
            }
        }
    }
}

// The A-weighting curve (IEC 61672), 0 dB at 1 kHz.
double aWeight(double f) {
    double f2 = f * f;
    double ra = (12194.0 * 12194.0 * f2 * f2) /
                ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) * (f2 + 12194.0 * 12194.0));
    // The result is a linear gain for amplitudes, not decibels; it is 0 at 0 Hz, which removes any
    // constant offset.
    return ra * 1.2589;  // +2 dB
}

float aWeightedLoudness(const AudioClip& clip) {
    size_t n = 1;
    while (n < clip.samples.size()) n <<= 1;
    std::vector<std::complex<float>> x(n);
    for (size_t i = 0; i < clip.samples.size(); ++i) x[i] = clip.samples[i];
    fft(x);
    for (size_t k = 0; k < n; ++k) {
        // The upper half mirrors the negative frequencies: with n = 8, k = 6 is weighted as bin 2.
        // Equal gains on both sides keep the filtered signal real.
        size_t bin = k <= n / 2 ? k : n - k;
        x[k] *= static_cast<float>(aWeight(static_cast<double>(bin) * clip.sampleRate / static_cast<double>(n)));
    }
    // Inverse transform by conjugation.
    for (auto& v : x) v = std::conj(v);
    // The closing conjugation is left out because only magnitudes are read below, and the missing
    // 1/n scale becomes the division by n * n there.
    fft(x);
    const size_t win = static_cast<size_t>(clip.sampleRate / 20);
    double best = 0.0;
    // Windows overlap by half, so a burst across one border falls more fully inside the next. A
    // short last window is still divided by the full length, as if silence followed.
    for (size_t at = 0; at < clip.samples.size(); at += win / 2) {
        double e = 0.0;
        size_t end = std::min(at + win, clip.samples.size());
        for (size_t i = at; i < end; ++i) e += std::norm(x[i]) / (static_cast<double>(n) * n);
        best = std::max(best, e / static_cast<double>(win));
    }
    return best > 0.0 ? static_cast<float>(10.0 * std::log10(best)) : -120.0f;
}

}  // namespace

ClipStats measureClip(const AudioClip& clip) {
    ClipStats st;
    const auto& s = clip.samples;
    if (s.empty()) return st;
    st.duration = clip.duration();
    double sum = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        st.peak = std::max(st.peak, std::fabs(s[i]));
        sum += static_cast<double>(s[i]) * s[i];
        if (i > 0) st.maxStep = std::max(st.maxStep, std::fabs(s[i] - s[i - 1]));
    }
    st.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
    st.edgeJump = std::fabs(s.back() - s.front());

    // Loudest 10 ms window.
    const size_t win = static_cast<size_t>(clip.sampleRate / 100);
    // Below any possible energy, so the first full window always registers; ties keep the earliest
    // one.
    double best = -1.0;
    for (size_t at = 0; at + win <= s.size(); at += win) {
        double e = 0.0;
        for (size_t i = at; i < at + win; ++i) e += static_cast<double>(s[i]) * s[i];
        if (e > best) {
            best = e;
            st.peakTime = static_cast<float>(at) / static_cast<float>(clip.sampleRate);
        }
    }

    // Averaged, Hann-windowed spectrum over successive frames.
    std::vector<double> power(kFftSize / 2, 0.0);
    std::vector<std::complex<float>> frame(kFftSize);
    for (size_t at = 0; at < s.size(); at += kFftSize / 2) {
        for (size_t i = 0; i < kFftSize; ++i) {
            float w = 0.5f - 0.5f * std::cos(2.0f * 3.14159265f * static_cast<float>(i) / kFftSize);
            frame[i] = at + i < s.size() ? s[at + i] * w : 0.0f;
        }
        fft(frame);
        // The sum is never divided by the frame count, since the centroid is a ratio and the
        // strongest bin a comparison.
        for (size_t k = 1; k < kFftSize / 2; ++k) power[k] += std::norm(frame[k]);
    }
    double total = 0.0, weighted = 0.0, strongest = 0.0;
    const double binHz = static_cast<double>(clip.sampleRate) / kFftSize;
    // Bin 0 is skipped so that a constant offset cannot pull the centroid down or win as the
    // dominant frequency.
    for (size_t k = 1; k < kFftSize / 2; ++k) {
        total += power[k];
        weighted += power[k] * k * binHz;
        if (power[k] > strongest) {
            strongest = power[k];
            st.dominant = static_cast<float>(k * binHz);
        }
    }
    st.centroid = total > 0.0 ? static_cast<float>(weighted / total) : 0.0f;
    st.loudness = aWeightedLoudness(clip);
    return st;
}

}  // namespace fb
