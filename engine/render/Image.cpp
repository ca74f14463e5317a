#include "engine/render/Image.h"

#include <unordered_map>

namespace engine {

namespace {
std::uint32_t nextImageId = 0;
std::unordered_map<std::uint32_t, const Image*>& Registry() {
    static std::unordered_map<std::uint32_t, const Image*> registry;
    return registry;
}
}  // namespace

Image::Image(int _width, int _height)
    : width(_width), height(_height), id(++nextImageId),
      pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0) {
    Registry()[id] = this;
}

Image::~Image() { Registry().erase(id); }

const Image* Image::Find(std::uint32_t _id) {
    const auto it = Registry().find(_id);
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace engine
