/*
 * Turns the outer rectangle that the program asks for into the geometry of a Qt window, whose
 * decorations are unknown until it is on the screen. A request is kept as unfinished, applied
 * roughly at once, and corrected at the first expose event, for which showEvent installs the
 * filter. Moves and resizes record the last normal rectangle for restoring. Closing and resizing
 * go to the frame's handlers through message_loop.
 */
#include "platform/ui/qt/frame_widget.h"

#include "platform/ui/qt/message_loop.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace {

Qt::WindowFlags windowFlagsFor(bool owned, IFrameWindow::Style style)
{
    Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
    // CustomizeWindowHint drops Qt's default buttons, so minimize and maximize appear only when
    // the style asks for them.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, style.minimizeButton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, style.maximizeButton);
    return flags;
}

QPushButton* buttonForEnter(const QWidget& window)
{
    if (auto* focused = qobject_cast<QPushButton*>(window.focusWidget()))
        return focused;
    // Owned frames are children too, so the search reaches their buttons; comparing window() keeps
    // Enter from clicking one in another frame.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isDefault() && button->window() == &window)
            return button;
    }
    return nullptr;
}

} // namespace

FrameWidget::FrameWidget(IFrameWindow& frame, QWidget* owner, IFrameWindow::Style style)
    : QWidget(owner, windowFlagsFor(owner != nullptr, style)), frame(frame)
{
}

// The decorations are unknown until the window is mapped. Their corner can be asked for at once,
// but the size is only right after finishPlacing has taken them off it.
void FrameWidget::place(std::optional<QPoint> topLeft, QSize outerSize)
{
    unfinishedPlacement = {topLeft, outerSize};
    resize(outerSize);
    if (topLeft)
        move(*topLeft);
}

void FrameWidget::finishPlacing()
{
    if (!unfinishedPlacement)
        return;
    const Placement placement = *unfinishedPlacement;
    // Cleared before the geometry changes, because the move and resize events that follow call
    // outerRect(), which would still answer with the request. With a title of 24 and other margins
    // of 4, 400 x 300 outside becomes 392 x 272 inside.
    unfinishedPlacement.reset();
    if (placement.topLeft)
        setGeometry(QRect(*placement.topLeft, placement.outerSize) - decorations());
    else
        resize(placement.outerSize.shrunkBy(decorations()));
    lastNormalRect = outerRect();
}

// A window manager keeps a window above its owner only if it has met the owner first.
void FrameWidget::showAboveOwner()
{
    auto* owner = static_cast<FrameWidget*>(parentWidget());
    if (owner != nullptr && !owner->isVisible()) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        owner->waitingFrames.emplace_back(this);
        return;
    }
    show();
    // The list is emptied first, so a later show does not show these again. A frame destroyed
    // while waiting has left a null pointer.
    for (const QPointer<QWidget>& waiting : std::exchange(waitingFrames, {})) {
        if (waiting)
            waiting->show();
    }
}

QMargins FrameWidget::decorations() const
{
    return windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
}

QRect FrameWidget::outerRect() const
{
    if (unfinishedPlacement)
        return {unfinishedPlacement->topLeft.value_or(pos()), unfinishedPlacement->outerSize};
    return geometry() + decorations();
}

void FrameWidget::rememberNormalRect()
{
    // A window may be enlarged before it is said to be maximized, or in one direction at a time.
    const QRect rect = outerRect();
    // Both sides must be smaller than the free area: where that is 1920 x 1040, a window of 1920 x
    // 600 is not remembered.
    const QSize available = screen()->availableSize();
    if (windowState() == Qt::WindowNoState && rect.width() < available.width() &&
        rect.height() < available.height())
        lastNormalRect = rect;
}

void FrameWidget::showEvent(QShowEvent*)
{
    windowHandle()->installEventFilter(this);
}

bool FrameWidget::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Expose && windowHandle()->isExposed())
        finishPlacing();
    return false;
}

void FrameWidget::moveEvent(QMoveEvent*)
{
    rememberNormalRect();
}

void FrameWidget::resizeEvent(QResizeEvent*)
{
    rememberNormalRect();
    message_loop::notify(frame, IResizeEvent());
}

void FrameWidget::closeEvent(QCloseEvent* event)
{
    // Ignored so that Qt does not hide the window by itself; frame.close() is called here only if
    // no handler has handled the event.
    event->ignore();
    if (windowFlags().testFlag(Qt::WindowCloseButtonHint) &&
        !message_loop::notify(frame, ISystemCommandEvent(SystemCommand::close)))
        frame.close();
}

void FrameWidget::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (QPushButton* button = isEnter ? buttonForEnter(*this) : nullptr)
        button->click();
    else
        QWidget::keyPressEvent(event);
}
