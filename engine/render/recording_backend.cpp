/*
 * Appends every submitted list to Last, shifting vertex indices and batch starts past what is
 * already held, so several submissions in one frame remain a single valid list.
 */
#include "engine/render/recording_backend.h"

namespace engine {

void RecordingBackend::Submit(const DrawList& list) {
    const int base = int(Last.Vertices.size());
    const uint32_t firstIndex = uint32_t(Last.Indices.size());
    Last.Vertices.insert(Last.Vertices.end(), list.Vertices.begin(), list.Vertices.end());
    for (int i : list.Indices) Last.Indices.push_back(base + i);
    for (DrawBatch b : list.Batches) {
        b.FirstIndex += firstIndex;
        Last.Batches.push_back(b);
    }
}

}  // namespace engine
