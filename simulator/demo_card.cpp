/*
 * Paints the scenes of a fixed table and packs them as pictures that a simulated camera can hold.
 * For each scene, demoCard has one image painted and makes both the JPEG contents and the raw
 * thumbnail from it, so that the two show the same landscape. The picture's number, counted from
 * 1, seeds the drawing and also yields the name, date and time, so nothing depends on the clock.
 */
#include "simulator/demo_card.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <random>

namespace simulator {
namespace {

struct Scene {
    QRgb zenith;
    QRgb horizon;
    QRgb sun;
    QRgb land;
};

constexpr std::array<Scene, 12> scenes{{
    {0x2F7FD6, 0xCFEBFF, 0xFFF4B8, 0x2E7D32},
    {0x3B2A70, 0xFF9E4F, 0xFFE27A, 0x3A1F3D},
    {0x1596B8, 0xFFF1C9, 0xFFFFFF, 0xC97C2E},
    {0x050B2E, 0x2F4A8F, 0xF2F2E6, 0x0A1024},
    {0x7FA6C9, 0xF4F8FC, 0xFFFBE6, 0x56708F},
    {0xB8325A, 0xFFD07A, 0xFFF6D6, 0x5C1A1A},
    {0x0B6E6E, 0xBDF2D5, 0xFDFFD9, 0x0D4030},
    {0x8E7CC3, 0xFFD9E8, 0xFFFFFF, 0x5B3F8C},
    {0x4A90D9, 0xFFE9A8, 0xFFD23F, 0x8A8F1F},
    {0x3C4450, 0xB9C2C9, 0xE9EDF0, 0x24332B},
    {0x06213D, 0x2FD69B, 0xE6FFF5, 0x04141F},
    {0xF2A65A, 0xFFF0CF, 0xE8442E, 0x7A3B12},
}};

QImage paint(const Scene& scene, unsigned seed)
{
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };

    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, 320);
    sky.setStops({{0, QColor(scene.zenith)}, {1, QColor(scene.horizon)}});
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(scene.sun));
    const int radius = between(30, 65);
    painter.drawEllipse(QPoint{between(90, 550), between(80, 190)}, radius, radius);

    // The ridges go from back to front, each one lower and more opaque: base heights of 240, 298,
    // 356 and 414, alpha of 95, 140, 185 and 230.
    for (int ridge = 0; ridge < 4; ++ridge) {
        QPainterPath outline(QPointF(-100, image.height()));
        for (int x = -100; x < image.width() + 200; x += between(50, 130))
            outline.lineTo(x, 240 + ridge * 58 + between(-60, 25));
        outline.lineTo(image.width() + 200, image.height());
        QColor shade(scene.land);
        shade.setAlpha(95 + ridge * 45);
        painter.fillPath(outline, shade);
    }
    return image;
}

Bytes jpegOf(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "JPEG", 85);
    return {buffer.data().begin(), buffer.data().end()};
}

Bytes thumbnailOf(const QImage& image)
{
    // Qt pads rows to a multiple of four bytes; 96 times 3 is 288, so no padding gets in, and the
    // copy is 72 times 288, or 20736 bytes.
    const QImage small = image.scaled(96, 72, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB888);
    return {small.constBits(), small.constBits() + small.sizeInBytes()};
}

} // namespace

std::vector<Picture> demoCard()
{
    std::vector<Picture> card;
    for (unsigned number = 1; const Scene& scene : scenes) {
        const QImage image = paint(scene, number);
        // Year since 1980 in the top seven bits, month in four, day in five: picture 1 gets 21, 7
        // and 5, or 0x2AE5. The time below counts seconds in twos, so picture 1 has 11:17:04.
        const unsigned date = (2001 - 1980) << 9 | 7 << 5 | (4 + number);
        const unsigned time = (6 + number * 5 % 16) << 11 | (number * 17 % 60) << 5 | number * 2;
        card.push_back({QString::asprintf("IMG%05u.JPG", number).toStdString(), jpegOf(image),
                        static_cast<std::uint16_t>(date), static_cast<std::uint16_t>(time),
                        thumbnailOf(image)});
        ++number;
    }
    return card;
}

} // namespace simulator
