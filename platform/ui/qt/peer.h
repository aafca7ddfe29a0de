// Between the platform's types and Qt's. Like all of this folder, private to platform/ui.
#pragma once

#include "platform/ui/display_window.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

struct Peer {
    QPointer<QWidget> widget;
};

template <class Widget = QWidget>
Widget* widgetOf(const IDisplayWindow& window)
{
    return static_cast<Widget*>(window.peer().widget.data());
}

inline QString toQt(const IString& text)
{
    return QString::fromStdString(text);
}

inline QString withMnemonic(const IString& text)
{
    return toQt(text).replace('&', "&&").replace('~', '&');
}

inline QColor toQt(IColor color)
{
    return {color.red, color.green, color.blue};
}

// Qt counts y downwards, so these need the height of the area that the coordinates are in.
inline QPoint toQt(IPoint point, int areaHeight)
{
    return {point.x, areaHeight - 1 - point.y};
}

inline IPoint fromQt(QPoint point, int areaHeight)
{
    return {point.x(), areaHeight - 1 - point.y()};
}

inline QRect toQt(const IRectangle& rect, int areaHeight)
{
    return {rect.minX, areaHeight - rect.maxY, rect.width(), rect.height()};
}

inline IRectangle fromQt(const QRect& rect, int areaHeight)
{
    const int maxY = areaHeight - rect.y();
    return {rect.x(), maxY - rect.height(), rect.x() + rect.width(), maxY};
}

int desktopHeight();

void setColor(QWidget* widget, QPalette::ColorRole role, IColor color);
