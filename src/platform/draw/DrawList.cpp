#include "platform/draw/DrawList.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace fb {

void DrawList::commit(const DrawKey& key, BlendMode blend, Image* image, const ClipRect& clip, int fromIndex) {
    int count = mark() - fromIndex;
    if (count <= 0) return;
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.key == key && last.blend == blend && last.image == image && last.clip == clip &&
            last.firstIndex + last.indexCount == fromIndex) {
            last.indexCount += count;
            return;
        }
    }
    commands_.push_back({key, blend, image, clip, fromIndex, count});
}

void DrawList::sort(std::vector<DrawBatch>& batches, std::vector<int>& sortedIndices) const {
    std::vector<int> order(commands_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return commands_[a].key < commands_[b].key; });
    batches.clear();
    sortedIndices.clear();
    sortedIndices.reserve(mesh_.indices.size());
    for (int i : order) {
        const DrawCommand& c = commands_[i];
        if (batches.empty() || batches.back().blend != c.blend || batches.back().image != c.image ||
            !(batches.back().clip == c.clip))
            batches.push_back({c.blend, c.image, c.clip, static_cast<int>(sortedIndices.size()), 0});
        sortedIndices.insert(sortedIndices.end(), mesh_.indices.begin() + c.firstIndex,
                             mesh_.indices.begin() + c.firstIndex + c.indexCount);
        batches.back().indexCount += c.indexCount;
    }
}

void DrawList::clear() {
    std::swap(mesh_, spare_);
    mesh_.clear();
    commands_.clear();
}

}  // namespace fb
