// Draws the window icon, two dice in perspective, and writes it as
// quibo.ico (32x32 and 16x16, 256 colours each, with a transparency mask)
// and as quibo-32.png and quibo-16.png for the hicolor icon theme.
//
// Usage: makeicon OUTPUT_DIR
//
// The outputs are checked into assets/; run this only to change the picture.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// A tiny 3D scene: unit cubes standing on the floor, seen from above and in
// front, in perspective.

struct Vec3 {
    double x, y, z;
};

Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(double k, Vec3 a)
{
    return {k * a.x, k * a.y, k * a.z};
}
double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// World: x to the right, y up, z towards the viewer.
struct Camera {
    Vec3 eye;
    double pitch; // downward tilt in radians
    double focal; // pixels per unit at distance 1
    QPointF centre; // where the line of sight meets the picture

    // Camera space: x right, y up, depth d > 0 in front of the eye.
    Vec3 toCamera(Vec3 p) const
    {
        const Vec3 r = p - eye;
        const double c = std::cos(pitch);
        const double s = std::sin(pitch);
        return {r.x, r.y * c - r.z * s, -r.y * s - r.z * c};
    }

    QPointF project(Vec3 p) const
    {
        const Vec3 q = toCamera(p);
        return {centre.x() + focal * q.x / q.z, centre.y() - focal * q.y / q.z};
    }
};

// One face of a die: its corner at local (0, 0) and the two edges along which
// the face's own coordinates u and v run from 0 to 1.
struct Face {
    Vec3 origin, u, v;

    Vec3 at(double a, double b) const { return origin + a * u + b * v; }
    Vec3 normal() const { return cross(u, v); }
};

struct Pip {
    double u, v;
    QColor colour;
};

// The three faces of a die that the camera sees: top, front and right side.
// The die stands on the floor at `base` (its front left corner), `yaw` turns
// it about the vertical axis, and `side` is its edge length.
std::array<Face, 3> dieFaces(Vec3 base, double yaw, double side)
{
    const Vec3 ex = side * Vec3 {std::cos(yaw), 0, std::sin(yaw)}; // to the right
    const Vec3 ez = side * Vec3 {-std::sin(yaw), 0, std::cos(yaw)}; // towards the viewer
    const Vec3 ey = side * Vec3 {0, 1, 0};
    const Vec3 frontLeftBottom = base;
    // Each face is oriented so that u x v points out of the die.
    const Face front {frontLeftBottom, ex, ey};
    const Face right {frontLeftBottom + ex, -1.0 * ez, ey};
    const Face top {frontLeftBottom + ey, ex, -1.0 * ez};
    return {top, front, right};
}

QPolygonF facePolygon(const Camera &cam, const Face &f)
{
    QPolygonF poly;
    poly << cam.project(f.at(0, 0)) << cam.project(f.at(1, 0)) << cam.project(f.at(1, 1))
         << cam.project(f.at(0, 1));
    return poly;
}

// A round pip on a face, as the projected outline of a circle.
QPolygonF pipPolygon(const Camera &cam, const Face &f, double cu, double cv, double r)
{
    QPolygonF poly;
    constexpr int steps = 48;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * std::numbers::pi * i / steps;
        poly << cam.project(f.at(cu + r * std::cos(a), cv + r * std::sin(a)));
    }
    return poly;
}

// ---------------------------------------------------------------------------
// The picture.

const QColor outline(0, 0, 0);
const QColor topGrey(164, 164, 164);
const QColor frontGrey(132, 132, 132);
const QColor sideGrey(100, 100, 100);
const QColor white(255, 255, 255);
const QColor lightGrey(212, 212, 212);
const QColor red(232, 24, 24);
const QColor darkRed(190, 8, 8);

struct Die {
    Vec3 base;
    double yaw;
    double side;
};

struct Layout {
    Die back; // behind, at the upper right
    Die front; // in front, at the lower left
    Camera camera;
    bool simple; // the small image: fewer pips, each a square of 2x2 pixels
};

// Pip radius as a share of the die's edge, in the large image.
constexpr double pipRadius = 0.15;

// Chooses the camera's scale and centre so that both dice fill the square
// of `size` pixels but for `margin` on every side.
Camera fitCamera(int size, double margin, const Die &back, const Die &front)
{
    Camera cam {{0, 6.5, 7.0}, 0.74, 1.0, QPointF(0, 0)};
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Die &d : {back, front}) {
        for (const Face &f : dieFaces(d.base, d.yaw, d.side)) {
            for (const QPointF &q : facePolygon(cam, f)) {
                left = std::min(left, q.x());
                right = std::max(right, q.x());
                top = std::min(top, q.y());
                bottom = std::max(bottom, q.y());
            }
        }
    }
    const double scale = (size - 2 * margin) / std::max(right - left, bottom - top);
    cam.focal = scale;
    cam.centre
        = QPointF(size / 2.0 - scale * (left + right) / 2, size / 2.0 - scale * (top + bottom) / 2);
    return cam;
}

Layout layoutFor(int size)
{
    Layout l;
    l.simple = size < 32;
    // In the small image the dice overlap less, so that more of the one
    // behind shows.
    l.back = l.simple ? Die {{0.3, 0, -1.5}, 0.62, 0.95} : Die {{0.05, 0, -1.45}, 0.62, 0.95};
    l.front = {{-1.0, 0, 0.2}, 0.55, 1.1};
    // Half a pixel of margin leaves room for the one-pixel outline.
    l.camera = fitCamera(size, 0.5, l.back, l.front);
    return l;
}

// A die and the pips of its faces, in the order top, front, right; each
// pip at (u, v) of its face.
struct DieLook {
    Die die;
    std::array<std::vector<Pip>, 3> pips;
};

std::vector<DieLook> scene(const Layout &l)
{
    // The die behind: white pips on top, light grey ones on the shaded sides.
    DieLook back {l.back, {}};
    if (l.simple) {
        back.pips = {{{{0.5, 0.5, white}}, {}, {{0.5, 0.5, lightGrey}}}};
    } else {
        back.pips = {
            {{{0.3, 0.3, white}, {0.7, 0.7, white}}, {{0.3, 0.7, lightGrey}, {0.7, 0.3, lightGrey}},
                {{0.27, 0.73, lightGrey}, {0.5, 0.5, lightGrey}, {0.73, 0.27, lightGrey}}}};
    }
    // The die in front: one red pip in the middle of each face.
    const DieLook front {l.front, {{{{0.5, 0.5, red}}, {{0.5, 0.5, red}}, {{0.5, 0.5, darkRed}}}}};
    return {back, front};
}

// The faces that the eye sees, each with its index 0 (top), 1 (front) or 2 (right).
std::vector<std::pair<std::size_t, Face>> visibleFaces(const Layout &l, const Die &die)
{
    std::vector<std::pair<std::size_t, Face>> seen;
    const std::array<Face, 3> faces = dieFaces(die.base, die.yaw, die.side);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (dot(faces[i].normal(), l.camera.eye - faces[i].at(0.5, 0.5)) > 0)
            seen.emplace_back(i, faces[i]);
    }
    return seen;
}

// One die at `size` pixels. The faces and pips are drawn eight times larger
// and each pixel takes the mean of its 8x8 block: it is opaque when more
// than half of the block is covered, and then has the mean colour of the
// covered part. The outline is drawn at the final size without smoothing,
// one pixel wide and without gaps, as in hand-drawn icons.
QImage renderDie(int size, const Layout &l, const DieLook &look)
{
    const std::array<QColor, 3> bodies {topGrey, frontGrey, sideGrey};
    constexpr int over = 8;
    QImage big(size * over, size * over, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(over, over);
        p.setPen(Qt::NoPen);
        for (const auto &[i, face] : visibleFaces(l, look.die)) {
            p.setBrush(bodies[i]);
            p.drawPolygon(facePolygon(l.camera, face));
            if (l.simple)
                continue;
            for (const Pip &pip : look.pips[i]) {
                p.setBrush(pip.colour);
                p.drawPolygon(pipPolygon(l.camera, face, pip.u, pip.v, pipRadius));
            }
        }
    }
    QImage out(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < over; ++j) {
                const auto *line = reinterpret_cast<const QRgb *>(big.constScanLine(y * over + j));
                for (int i = 0; i < over; ++i) {
                    const QRgb c = line[x * over + i];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    a += qAlpha(c);
                }
            }
            if (a * 2 <= 255 * over * over) {
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
            } else {
                auto channel = [a](int v) { return std::min(255, (v * 255 + a / 2) / a); };
                out.setPixel(x, y, qRgba(channel(r), channel(g), channel(b), 255));
            }
        }
    }
    QPainter p(&out);
    // In the small image a pip is a square of 2x2 pixels.
    if (l.simple) {
        for (const auto &[i, face] : visibleFaces(l, look.die)) {
            for (const Pip &pip : look.pips[i]) {
                const QPointF c = l.camera.project(face.at(pip.u, pip.v));
                p.fillRect(static_cast<int>(std::lround(c.x())) - 1,
                    static_cast<int>(std::lround(c.y())) - 1, 2, 2, pip.colour);
            }
        }
    }
    p.setPen(QPen(outline, 1));
    p.setBrush(Qt::NoBrush);
    for (const auto &[i, face] : visibleFaces(l, look.die))
        p.drawPolygon(facePolygon(l.camera, face));
    p.end();
    return out;
}

// Both dice, the one in front drawn over the one behind.
QImage render(int size)
{
    const Layout l = layoutFor(size);
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    for (const DieLook &look : scene(l))
        p.drawImage(0, 0, renderDie(size, l, look));
    p.end();
    return out;
}

// ---------------------------------------------------------------------------
// The 256-colour palette. Entry 0 is black, which the transparent pixels use
// as well (the mask hides them); the picture's other colours follow, the most
// frequent first, and the unused entries stay black. The flat faces leave
// far fewer than 256 colours, so every pixel keeps its exact colour.

struct Indexed {
    int size;
    std::array<QRgb, 256> palette {};
    std::vector<std::uint8_t> index; // row by row from the top
    std::vector<bool> transparent;
};

std::optional<Indexed> toIndexed(const QImage &img)
{
    Indexed out;
    out.size = img.width();
    std::map<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0)
                ++counts[img.pixel(x, y)];
    counts.erase(qRgb(0, 0, 0));
    if (counts.size() > 255) {
        std::fprintf(stderr, "makeicon: the %dx%d picture has %zu colours, more than 256\n",
            out.size, out.size, counts.size() + 1);
        return std::nullopt;
    }
    std::vector<std::pair<QRgb, int>> colours(counts.begin(), counts.end());
    std::stable_sort(colours.begin(), colours.end(),
        [](const auto &a, const auto &b) { return a.second > b.second; });
    out.palette.fill(qRgb(0, 0, 0));
    std::map<QRgb, std::uint8_t> entry {{qRgb(0, 0, 0), 0}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        out.palette[i + 1] = colours[i].first;
        entry[colours[i].first] = static_cast<std::uint8_t>(i + 1);
    }
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            const bool clear = qAlpha(c) == 0;
            out.transparent.push_back(clear);
            out.index.push_back(clear ? 0 : entry.at(c));
        }
    }
    return out;
}

QImage toImage(const Indexed &ix)
{
    QImage img(ix.size, ix.size, QImage::Format_ARGB32);
    for (int y = 0; y < ix.size; ++y) {
        for (int x = 0; x < ix.size; ++x) {
            const auto i = static_cast<std::size_t>(y * ix.size + x);
            img.setPixel(x, y,
                ix.transparent[i] ? qRgba(0, 0, 0, 0) : ix.palette[ix.index[i]] | 0xff000000u);
        }
    }
    return img;
}

// ---------------------------------------------------------------------------
// The icon file, little endian throughout.

void put16(QByteArray &out, unsigned v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

void put32(QByteArray &out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// One image: BITMAPINFOHEADER, 256 RGBQUADs, the 8-bit colour rows and the
// 1-bit mask rows, both bottom row first, each row padded to 4 bytes.
QByteArray iconImage(const Indexed &ix)
{
    const int n = ix.size;
    const int colourRow = (n + 3) / 4 * 4;
    const int maskRow = (n + 31) / 32 * 4;
    QByteArray out;
    put32(out, 40); // header size
    put32(out, static_cast<std::uint32_t>(n));
    put32(out, static_cast<std::uint32_t>(2 * n)); // colour rows and mask rows
    put16(out, 1); // planes
    put16(out, 8); // bits per pixel
    put32(out, 0); // no compression
    put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * n));
    put32(out, 0); // pixels per metre, x and y
    put32(out, 0);
    put32(out, 0); // palette size: 0 stands for the full 256 entries
    put32(out, 0); // important colours: all
    for (QRgb c : ix.palette) {
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < colourRow; ++x)
            out.append(
                x < n ? static_cast<char>(ix.index[static_cast<std::size_t>(y * n + x)]) : '\0');
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < n; ++x) {
            if (ix.transparent[static_cast<std::size_t>(y * n + x)])
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

QByteArray iconFile(const std::vector<Indexed> &images)
{
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // icon, not cursor
    put16(out, static_cast<unsigned>(images.size()));
    std::vector<QByteArray> bodies;
    for (const Indexed &ix : images)
        bodies.push_back(iconImage(ix));
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.append(static_cast<char>(images[i].size)); // width
        out.append(static_cast<char>(images[i].size)); // height
        out.append('\0'); // colour count: 0 stands for 256
        out.append('\0'); // reserved
        put16(out, 1); // planes
        put16(out, 8); // bits per pixel
        put32(out, static_cast<std::uint32_t>(bodies[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const QByteArray &b : bodies)
        out.append(b);
    return out;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) {
        std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicon OUTPUT_DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    std::vector<Indexed> images;
    for (int size : {32, 16}) {
        std::optional<Indexed> ix = toIndexed(render(size));
        if (!ix)
            return 1;
        images.push_back(std::move(*ix));
    }
    if (!writeFile(dir + QStringLiteral("/quibo.ico"), iconFile(images)))
        return 1;
    for (const Indexed &ix : images) {
        const QString path = dir + QStringLiteral("/quibo-%1.png").arg(ix.size);
        if (!toImage(ix).save(path, "PNG")) {
            std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
