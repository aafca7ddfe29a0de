/*
 * Wraps a QTabWidget as a notebook: WinCreateWindow() makes the widget, an INotebook built from
 * the result takes it over, and pages are then inserted as tabs.
 */
#include "platform/ui/notebook.h"

#include "platform/ui/qt/peer.h"

#include <QTabBar>
#include <QTabWidget>

NewWindow WinCreateWindow(IDisplayWindow& parent, WindowClass, WindowId id)
{
    auto* tabs = new QTabWidget(widgetOf(parent));
    tabs->setUsesScrollButtons(false); // so that the notebook is never narrower than its tabs
    return {parent, id, std::make_shared<Peer>(Peer{tabs})};
}

INotebook::INotebook(const NewWindow& window)
    : IDisplayWindow(window.id, &window.parent, *window.peer)
{
}

void INotebook::setNotebookColors(ColorArea area, IColor color)
{
    auto* tabs = widgetOf<QTabWidget>(*this);
    // Tabs are coloured through their bar's Button role, the page area through the tab widget's
    // Window role.
    if (area == ColorArea::majorTabBackground)
        setColor(tabs->tabBar(), QPalette::Button, color);
    else
        setColor(tabs, QPalette::Window, color);
}

void INotebook::setOrientation(Orientation)
{
    widgetOf<QTabWidget>(*this)->setTabPosition(QTabWidget::North);
}

void INotebook::insertPageInfo(const IString& tabText, IDisplayWindow& page, Order order)
{
    auto* tabs = widgetOf<QTabWidget>(*this);
    // Makes the page paint its own background, which a child widget otherwise leaves to what is
    // behind it.
    widgetOf(page)->setAutoFillBackground(true);
    tabs->insertTab(order == Order::first ? 0 : tabs->count(), widgetOf(page),
                    withMnemonic(tabText));
}
