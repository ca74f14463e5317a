#include "content/ui/MenuIcons.h"

#include "content/ui/PortraitPainter.h"
#include "engine/render/Image.h"

namespace content::menuicons {

using engine::Color;
using engine::Vec2;
using overlay::PortraitPainter;

namespace {

constexpr int Size = 128;
constexpr Color Ink = Color::Hex(0x0b1a33, 0.9f);
constexpr Color Face = Color::Hex(0x2b5c8a);
constexpr Color FaceMuted = Color::Hex(0x4a5a70);
constexpr Color Cream = Color::Hex(0xfff4d6);
constexpr Color Slash = Color::Hex(0xe5483a);

PortraitPainter Disc(Color _face) {
    PortraitPainter p(Size, Size);
    p.Circle({64, 67}, 62, Ink).Circle({64, 63}, 58, _face).Ellipse({46, 34}, {22, 10}, Color::Hex(0xffffff, 0.18f));
    return p;
}

void Note(PortraitPainter& _p) {
    _p.Ellipse({46, 88}, {15, 11}, Cream).Ellipse({84, 80}, {15, 11}, Cream);
    _p.Line({59, 88}, {59, 36}, 7, Cream).Line({97, 80}, {97, 28}, 7, Cream);
    _p.Polygon({{56, 32}, {100, 22}, {100, 36}, {56, 46}}, Cream);
}

void Speaker(PortraitPainter& _p) {
    _p.RoundedRect({30, 50, 22, 28}, 4, Cream).Polygon({{48, 52}, {72, 32}, {72, 96}, {48, 76}}, Cream);
    _p.Line({84, 50}, {90, 64}, 6, Cream).Line({90, 64}, {84, 78}, 6, Cream);
    _p.Line({94, 40}, {104, 64}, 6, Cream).Line({104, 64}, {94, 88}, 6, Cream);
}

std::shared_ptr<const engine::Image> Finish(PortraitPainter& _p, bool _muted) {
    if (_muted) _p.Line({30, 30}, {98, 98}, 12, Ink).Line({30, 28}, {98, 96}, 9, Slash);
    return _p.Finish();
}

template <auto Paint>
std::shared_ptr<const engine::Image> Once() {
    static const std::shared_ptr<const engine::Image> image = Paint();
    return image;
}

std::shared_ptr<const engine::Image> PaintPause() {
    PortraitPainter p = Disc(Face);
    p.RoundedRect({42, 36, 16, 56}, 5, Cream).RoundedRect({70, 36, 16, 56}, 5, Cream);
    return p.Finish();
}
std::shared_ptr<const engine::Image> PaintMusicOn() {
    PortraitPainter p = Disc(Face);
    Note(p);
    return Finish(p, false);
}
std::shared_ptr<const engine::Image> PaintMusicOff() {
    PortraitPainter p = Disc(FaceMuted);
    Note(p);
    return Finish(p, true);
}
std::shared_ptr<const engine::Image> PaintSfxOn() {
    PortraitPainter p = Disc(Face);
    Speaker(p);
    return Finish(p, false);
}
std::shared_ptr<const engine::Image> PaintSfxOff() {
    PortraitPainter p = Disc(FaceMuted);
    Speaker(p);
    return Finish(p, true);
}

}  // namespace

std::shared_ptr<const engine::Image> PauseIcon() { return Once<PaintPause>(); }
std::shared_ptr<const engine::Image> MusicOn() { return Once<PaintMusicOn>(); }
std::shared_ptr<const engine::Image> MusicOff() { return Once<PaintMusicOff>(); }
std::shared_ptr<const engine::Image> SfxOn() { return Once<PaintSfxOn>(); }
std::shared_ptr<const engine::Image> SfxOff() { return Once<PaintSfxOff>(); }

}  // namespace content::menuicons
