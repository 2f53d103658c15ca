#include "dieface.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace quibo {

namespace {

struct Pip {
    int cx, cy;
};

// Pip centres of faces 1..6 on the grid 31, 59, 87.
const std::array<std::vector<Pip>, 6> pipcentres {{
    {{59, 59}},
    {{31, 31}, {87, 87}},
    {{31, 31}, {59, 59}, {87, 87}},
    {{31, 31}, {87, 31}, {31, 87}, {87, 87}},
    {{31, 31}, {87, 31}, {59, 59}, {31, 87}, {87, 87}},
    {{31, 31}, {87, 31}, {31, 59}, {87, 59}, {31, 87}, {87, 87}},
}};

constexpr double bodyedge = 119; // the body covers 0..119 in both directions
constexpr double cornerradius = 16;
constexpr double pipreach2 = 90; // squared distance from a pip centre

// Whether the point (x, y), in picture pixels, lies on the white body.
bool onbody(double x, double y)
{
    if (x < 0 || y < 0 || x > bodyedge || y > bodyedge)
        return false;
    const double cx = x < cornerradius ? cornerradius
        : x > bodyedge - cornerradius  ? bodyedge - cornerradius
                                       : x;
    const double cy = y < cornerradius ? cornerradius
        : y > bodyedge - cornerradius  ? bodyedge - cornerradius
                                       : y;
    const double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= cornerradius * cornerradius;
}

} // namespace

QImage dieface(int face, qreal ratio)
{
    const int size = static_cast<int>(std::lround(facesize * ratio));
    QImage image(size, size, QImage::Format_RGB32);
    const auto &pips = pipcentres.at(static_cast<std::size_t>(face - 1));
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double py = (y + 0.5) / ratio;
        for (int x = 0; x < size; ++x) {
            const double px = (x + 0.5) / ratio;
            bool iswhite = onbody(px, py);
            for (const Pip &pip : pips) {
                // A pip covers every pixel within 9.5 of the centre of pixel (cx, cy).
                const double dx = px - (pip.cx + 0.5), dy = py - (pip.cy + 0.5);
                if (dx * dx + dy * dy <= pipreach2)
                    iswhite = false;
            }
            line[x] = iswhite ? white : black;
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

const QImage &cacheddieface(int face, qreal ratio)
{
    static std::map<std::pair<int, qreal>, QImage> cache;
    auto it = cache.find({face, ratio});
    if (it == cache.end())
        it = cache.emplace(std::pair {face, ratio}, dieface(face, ratio)).first;
    return it->second;
}

} // namespace quibo
