#include "engine/render/Silhouette.h"

#include <memory>
#include <unordered_map>

namespace engine {

namespace {

struct Entry {
    std::uint32_t sourceVersion = 0;
    std::unique_ptr<Image> silhouette;
};

std::unordered_map<std::uint32_t, Entry>& Cache() {
    static std::unordered_map<std::uint32_t, Entry> cache;
    return cache;
}

}  // namespace

const Image& WhiteSilhouette(const Image& _source) {
    auto& cache = Cache();
    auto found = cache.find(_source.Id());
    if (found != cache.end() && found->second.sourceVersion == _source.Version()) return *found->second.silhouette;
    if (found == cache.end()) {
        // A new entry: first forget the silhouettes of images that no longer exist.
        std::erase_if(cache, [](const auto& _item) { return Image::Find(_item.first) == nullptr; });
        found = cache.emplace(_source.Id(), Entry{}).first;
    }
    Entry& entry = found->second;
    if (!entry.silhouette || entry.silhouette->Width() != _source.Width() || entry.silhouette->Height() != _source.Height())
        entry.silhouette = std::make_unique<Image>(_source.Width(), _source.Height());
    std::vector<std::uint8_t>& pixels = entry.silhouette->EditPixels();
    const std::vector<std::uint8_t>& source = _source.Pixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        pixels[i + 3] = source[i + 3];
    }
    entry.sourceVersion = _source.Version();
    return *entry.silhouette;
}

}  // namespace engine
