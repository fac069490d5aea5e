// Numbers that describe how a clip sounds, for checking recipes without listening.
#pragma once
#include "platform/audio/AudioClip.h"

namespace fb {

struct ClipStats {
    float duration = 0.0f;       // seconds
    float peak = 0.0f;           // loudest sample
    float rms = 0.0f;            // over the whole clip
    float peakTime = 0.0f;       // seconds until the loudest 10 ms window
    float centroid = 0.0f;       // spectral centroid, Hz (brightness)
    float dominant = 0.0f;       // strongest spectral peak, Hz
    float edgeJump = 0.0f;       // |last - first| sample (loop seam or edge click)
    float maxStep = 0.0f;        // largest jump between neighbouring samples
    float loudness = -120.0f;    // dB: loudest 50 ms, A-weighted (how loud it seems, not its peak)
};

ClipStats measureClip(const AudioClip& clip);

}  // namespace fb
