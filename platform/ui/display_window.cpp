/*
 * Carries out the calls on a window by passing them to the QWidget held in its peer, which the
 * destructor deletes. A colour goes into the widget's palette and comes out of it through the same
 * role, so what was set can be read back. Commands climb from owner to owner until one handles
 * them.
 */
#include "platform/ui/display_window.h"

#include "platform/ui/qt/message_loop.h"
#include "platform/ui/qt/peer.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <utility>

namespace {

// Qt fills scroll areas, spin boxes and line edits with Base and plain widgets with Window, so
// both background methods ask here for the role.
QPalette::ColorRole backgroundRoleOf(QWidget* widget)
{
    const bool isField = qobject_cast<QAbstractScrollArea*>(widget) != nullptr ||
                         qobject_cast<QAbstractSpinBox*>(widget) != nullptr ||
                         qobject_cast<QLineEdit*>(widget) != nullptr;
    return isField ? QPalette::Base : QPalette::Window;
}

IColor colorOf(const QWidget* widget, QPalette::ColorRole role)
{
    const QColor color = widget->palette().color(QPalette::Active, role);
    return {color.red(), color.green(), color.blue()};
}

} // namespace

int desktopHeight()
{
    // QRect::bottom() is the last row inside, so a desktop of rows 0 to 1079 gives 1080.
    return QGuiApplication::primaryScreen()->virtualGeometry().bottom() + 1;
}

void setColor(QWidget* widget, QPalette::ColorRole role, IColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, toQt(color));
    widget->setPalette(palette);
}

IDisplayWindow::IDisplayWindow(WindowId id, IDisplayWindow* owner, const Peer& peer)
    : IWindow(owner), toolkitPeer(std::make_unique<Peer>(peer))
{
    peer.widget->setObjectName(QString::number(id));
}

IDisplayWindow::~IDisplayWindow()
{
    delete widgetOf(*this);
}

void IDisplayWindow::enable(bool enabled)
{
    QWidget* widget = widgetOf(*this);
    // Asked before the widget is disabled, since Qt takes the focus away from a disabled widget.
    if (!enabled && widget->window()->focusWidget() == widget)
        focusSetAside = true;
    widget->setEnabled(enabled);
    if (enabled && std::exchange(focusSetAside, false))
        widget->setFocus();
}

ISize IDisplayWindow::minimumSize() const
{
    const QSize size = widgetOf(*this)->sizeHint();
    return {size.width(), size.height()};
}

IColor IDisplayWindow::backgroundColor() const
{
    return colorOf(widgetOf(*this), backgroundRoleOf(widgetOf(*this)));
}

void IDisplayWindow::setBackgroundColor(IColor color)
{
    setColor(widgetOf(*this), backgroundRoleOf(widgetOf(*this)), color);
}

IColor IDisplayWindow::foregroundColor() const
{
    return colorOf(widgetOf(*this), QPalette::WindowText);
}

void IDisplayWindow::setForegroundColor(IColor color)
{
    setColor(widgetOf(*this), QPalette::WindowText, color);
}

void IDisplayWindow::sendCommand(ICommandEvent event)
{
    // Stops at a top-level widget, so a frame without an owner does not follow a null one.
    if (!dispatch(event) && !widgetOf(*this)->isWindow())
        static_cast<IDisplayWindow*>(owner())->sendCommand(event);
}

void IDisplayWindow::post(const ICommandEvent& event)
{
    message_loop::later(widgetOf(*this), [this, event] { sendCommand(event); });
}

IFont::IFont(const IDisplayWindow& window) : height(widgetOf(window)->fontMetrics().height()) {}
