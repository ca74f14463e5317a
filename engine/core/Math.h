#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 _o) const { return {x + _o.x, y + _o.y}; }
    constexpr Vec2 operator-(Vec2 _o) const { return {x - _o.x, y - _o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float _s) const { return {x * _s, y * _s}; }
    constexpr Vec2 operator/(float _s) const { return {x / _s, y / _s}; }
    constexpr Vec2& operator+=(Vec2 _o) { x += _o.x; y += _o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 _o) { x -= _o.x; y -= _o.y; return *this; }
    constexpr Vec2& operator*=(float _s) { x *= _s; y *= _s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    // Component-wise product.
    constexpr Vec2 Scaled(Vec2 _o) const { return {x * _o.x, y * _o.y}; }
    float Length() const { return std::sqrt(x * x + y * y); }
    // Rotates counter-clockwise by the angle in degrees.
    Vec2 Rotated(float _degrees) const {
        const float c = std::cos(_degrees * Deg2Rad), s = std::sin(_degrees * Deg2Rad);
        return {x * c - y * s, x * s + y * c};
    }
    static float Distance(Vec2 _a, Vec2 _b) { return (_a - _b).Length(); }
    static constexpr Vec2 Lerp(Vec2 _a, Vec2 _b, float _t) { return _a + (_b - _a) * _t; }
};

// Linear colour with straight alpha, each channel in [0, 1].
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float _a) const { return {r, g, b, _a}; }
    constexpr Color operator*(const Color& _o) const { return {r * _o.r, g * _o.g, b * _o.b, a * _o.a}; }
    static constexpr Color Lerp(Color _x, Color _y, float _t) {
        return {_x.r + (_y.r - _x.r) * _t, _x.g + (_y.g - _x.g) * _t, _x.b + (_y.b - _x.b) * _t, _x.a + (_y.a - _x.a) * _t};
    }
    // 0xRRGGBB, opaque.
    static constexpr Color Hex(std::uint32_t _rgb, float _a = 1.0f) {
        return {((_rgb >> 16) & 0xff) / 255.0f, ((_rgb >> 8) & 0xff) / 255.0f, (_rgb & 0xff) / 255.0f, _a};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

// Axis-aligned rectangle given by its lower-left corner and size (y up).
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vec2 _p) const { return _p.x >= x && _p.x <= x + width && _p.y >= y && _p.y <= y + height; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
};

// Equal up to float rounding: within a millionth of the larger magnitude, or a few epsilons near 0.
inline bool Approximately(float _a, float _b) {
    const float scale = std::max(std::fabs(_a), std::fabs(_b));
    return std::fabs(_b - _a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

inline float Clamp01(float _v) { return std::clamp(_v, 0.0f, 1.0f); }
inline float Lerp(float _a, float _b, float _t) { return _a + (_b - _a) * _t; }
inline float MoveTowards(float _current, float _target, float _maxDelta) {
    if (std::fabs(_target - _current) <= _maxDelta) return _target;
    return _current + (_target > _current ? _maxDelta : -_maxDelta);
}

}  // namespace engine

namespace engine {

// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 TRS(Vec2 _t, float _degrees, Vec2 _s) {
        const float cs = std::cos(_degrees * Deg2Rad), sn = std::sin(_degrees * Deg2Rad);
        return {cs * _s.x, sn * _s.x, -sn * _s.y, cs * _s.y, _t.x, _t.y};
    }
    Affine2 operator*(const Affine2& _o) const {
        return {a * _o.a + c * _o.b, b * _o.a + d * _o.b, a * _o.c + c * _o.d,
                b * _o.c + d * _o.d, a * _o.tx + c * _o.ty + tx, b * _o.tx + d * _o.ty + ty};
    }
    Vec2 Apply(Vec2 _p) const { return {a * _p.x + c * _p.y + tx, b * _p.x + d * _p.y + ty}; }
    Vec2 ApplyVector(Vec2 _v) const { return {a * _v.x + c * _v.y, b * _v.x + d * _v.y}; }
    Affine2 Inverse() const {
        const float det = a * d - b * c;
        if (det == 0.0f) return {};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

}  // namespace engine
