/*
 * Runs a top-level window on a FrameWidget whose vertical layout stacks the client and then the
 * extensions. Rectangles are converted with desktopHeight(), because callers count y upwards from
 * the desktop's bottom and Qt counts downwards from the top. The constructor makes the layout, and
 * setClient() and addExtension() rely on finding it there.
 */
#include "platform/ui/frame_window.h"

#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/message_loop.h"
#include "platform/ui/qt/peer.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QVBoxLayout* layoutOf(const IFrameWindow& frame)
{
    return static_cast<QVBoxLayout*>(widgetOf(frame)->layout());
}

// The window system cannot express a coordinate or a length beyond this.
int expressible(int value)
{
    constexpr int limit = 16383;
    return std::clamp(value, -limit, limit);
}

} // namespace

IFrameWindow::IFrameWindow(WindowId id, IFrameWindow* owner, const IString& title, Style style)
    : IDisplayWindow(id, owner,
                     {new FrameWidget(*this, owner != nullptr ? widgetOf(*owner) : nullptr, style)})
{
    widgetOf(*this)->setWindowTitle(toQt(title));
    auto* layout = new QVBoxLayout(widgetOf(*this));
    layout->setContentsMargins({});
    layout->setSpacing(0);
}

void IFrameWindow::setIcon(const IconResource& icon)
{
    widgetOf(*this)->setWindowIcon(QPixmap(icon.xpm));
    if (owner() == nullptr)
        QGuiApplication::setWindowIcon(widgetOf(*this)->windowIcon()); // for the message boxes
}

void IFrameWindow::setClient(IDisplayWindow& client)
{
    // Index 0 keeps the client on top even when extensions were added before it, and stretch 1
    // gives it the spare height, as the extensions have none.
    layoutOf(*this)->insertWidget(0, widgetOf(client), 1);
}

void IFrameWindow::addExtension(IDisplayWindow& extension)
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedHeight(1);
    layoutOf(*this)->addWidget(line);
    layoutOf(*this)->addWidget(widgetOf(extension));
}

void IFrameWindow::moveSizeTo(const IRectangle& rect)
{
    // Edges and lengths are limited separately: minX -20000 and maxX 20000 become -16383 and
    // 16383, which are still 32766 apart, so the width is cut to 16383 below.
    const QRect outer = toQt(IRectangle{expressible(rect.minX), expressible(rect.minY),
                                        expressible(rect.maxX), expressible(rect.maxY)},
                             desktopHeight());
    widgetOf<FrameWidget>(*this)->place(outer.topLeft(),
                                        {expressible(outer.width()), expressible(outer.height())});
}

void IFrameWindow::sizeTo(ISize size)
{
    auto* widget = widgetOf<FrameWidget>(*this);
    widget->place(std::nullopt,
                  QSize(size.width, size.height).boundedTo(widget->screen()->availableSize()));
}

IRectangle IFrameWindow::rect() const
{
    return fromQt(widgetOf<FrameWidget>(*this)->outerRect(), desktopHeight());
}

IRectangle IFrameWindow::restoreRect() const
{
    return fromQt(widgetOf<FrameWidget>(*this)->restoreRect(), desktopHeight());
}

bool IFrameWindow::isMinimized() const
{
    return widgetOf(*this)->isMinimized();
}

bool IFrameWindow::isMaximized() const
{
    // Qt keeps full screen as a state of its own; here it counts as maximized.
    return widgetOf(*this)->isMaximized() || widgetOf(*this)->isFullScreen();
}

void IFrameWindow::show()
{
    widgetOf<FrameWidget>(*this)->showAboveOwner();
}

void IFrameWindow::setFocus()
{
    QWidget* widget = widgetOf(*this);
    // Clears only the minimized flag, so a frame that was maximized before comes back maximized.
    if (widget->isMinimized())
        widget->setWindowState(widget->windowState().setFlag(Qt::WindowMinimized, false));
    widget->raise();
    widget->activateWindow();
}

void IFrameWindow::close()
{
    // Deleting comes last, since nothing of the object can be used afterwards. Without autoDelete
    // the object stays and its frame is merely hidden.
    message_loop::later(widgetOf(*this), [this] {
        widgetOf(*this)->hide();
        if (owner() == nullptr)
            message_loop::quit();
        if (autoDelete)
            delete this;
    });
}

void ISystemMenu::enableItem(SystemCommand, bool enabled)
{
    widgetOf(frame)->setWindowFlag(Qt::WindowCloseButtonHint, enabled);
}
