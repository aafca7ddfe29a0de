// The widget behind an IFrameWindow: its outer rectangle, its closing and its Enter key.
#pragma once

#include "platform/ui/frame_window.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class FrameWidget : public QWidget {
public:
    FrameWidget(IFrameWindow& frame, QWidget* owner, IFrameWindow::Style style);

    // Without a corner the frame stays where the window manager puts it.
    void place(std::optional<QPoint> topLeft, QSize outerSize);

    // An owned frame waits until its owner is shown.
    void showAboveOwner();

    QRect outerRect() const;
    QRect restoreRect() const { return lastNormalRect.value_or(outerRect()); }

private:
    struct Placement {
        std::optional<QPoint> topLeft;
        QSize outerSize;
    };

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QMargins decorations() const;
    void finishPlacing();
    void rememberNormalRect();

    IFrameWindow& frame;
    std::optional<Placement> unfinishedPlacement;
    std::optional<QRect> lastNormalRect;
    std::vector<QPointer<QWidget>> waitingFrames;
};
