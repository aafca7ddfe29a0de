// The widget behind an ICnrCtl. It shows the container's rows and turns keys and clicks into
// changes of its cursor and selection. Qt's own selection model is not used: changed row by row,
// it takes time in the square of the number of rows.
#pragma once

#include "platform/ui/container.h"

#include <QTableView>

class DetailsView : public QTableView {
public:
    DetailsView(ICnrCtl& container, QWidget* parent);

    // Lays out the rows and columns anew.
    void reload();

    // Tells Qt about the removal that the function carries out.
    void removeRow(std::size_t row, const std::function<void()>& remove);

    void repaintRow(std::size_t row);

    // Repaints the whole of every cell that the rectangle touches.
    void repaintCells(const IRectangle& rect);

    void showMenuSource(const ICnrObj* object);
    void clearMenuSource();

    QSize sizeHint() const override;

private:
    class Model;

    enum class MenuSource { none, container, selection, object };

    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void contextMenuEvent(QContextMenuEvent* event) override;

    int rowCount() const { return static_cast<int>(container.rows.size()); }
    int columnCount() const { return static_cast<int>(container.columns.size()); }
    int rowPitch() const;
    ICnrObj* objectIn(int row) const;
    QRect rowRect(int row) const;
    QRect cellRect(int row, int column) const;
    QString cellText(int row, int column) const;
    int widthFor(const IContainerColumn& column) const;

    template <class Visit>
    void forEachRowIn(const QRect& area, Visit visit) const;

    void paintCell(QPainter& painter, int row, int column);
    void paintSeparators(QPainter& painter);
    void paintMenuSource(QPainter& painter);
    QColor textColor() const;

    void moveCursorTo(int row);
    void giveCursorTo(ICnrObj* object);
    void toggle(ICnrObj* object);

    ICnrCtl& container;
    Model* const rowModel;
    MenuSource menuSource = MenuSource::none;
    const ICnrObj* menuObject = nullptr; // only compared: the record may be gone
};
