/*
 * Builds a tree of Qt actions from a menu resource and keeps them by id, so that enabling,
 * checking and selecting reach an item at any depth. A chosen leaf sends its id as a command to
 * the owner; a submenu's own action sends nothing. CascadingMenu lets a submenu's item be chosen
 * itself, which then triggers the submenu's default action. A pop-up menu deletes itself after it
 * has been hidden.
 */
#include "platform/ui/menu.h"

#include "platform/core/exception.h"
#include "platform/ui/qt/message_loop.h"
#include "platform/ui/qt/peer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace {

// A menu whose submenus may be conditional cascades: those that have a default action.
class CascadingMenu : public QMenu {
public:
    using QMenu::QMenu;

private:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QAction* item = actionAt(event->position().toPoint());
        // The choice is tried last because it takes effect at once; a release that is not on the
        // highlighted item is left to QMenu.
        if (event->button() != Qt::LeftButton || item != activeAction() || !chooseDefaultOf(item))
            QMenu::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (chooseDefaultOf(activeAction()))
                return;
            // A submenu opened by hovering has the keyboard, but no item of its own yet.
            if (activeAction() == nullptr && defaultAction() != nullptr)
                setActiveAction(defaultAction());
        }
        QMenu::keyPressEvent(event);
    }

    // Goes through the submenu, so that Qt closes all the menus as it does for any choice.
    bool chooseDefaultOf(QAction* item)
    {
        // Null, disabled and leaf items all end up as a null submenu, and the caller falls back to
        // Qt's own handling.
        QMenu* submenu = item != nullptr && item->isEnabled() ? item->menu() : nullptr;
        if (submenu == nullptr || submenu->defaultAction() == nullptr)
            return false;
        setActiveAction(item);
        submenu->setActiveAction(submenu->defaultAction());
        // The submenu is a CascadingMenu too, so if its default is itself a conditional cascade,
        // this Enter goes on down to the next default.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
        QCoreApplication::sendEvent(submenu, &enter);
        return true;
    }
};

} // namespace

struct IMenu::Items {
    void add(QWidget* menu, const MenuItem& item, IDisplayWindow* owner)
    {
        QAction* action = nullptr;
        if (item.items.empty()) {
            action = new QAction(menu);
            QObject::connect(action, &QAction::triggered, [owner, id = item.id] {
                message_loop::guard([&] { owner->sendCommand(ICommandEvent(id)); });
            });
        } else {
            auto* submenu = new CascadingMenu(menu);
            for (const MenuItem& inner : item.items)
                add(submenu, inner, owner);
            action = submenu->menuAction();
        }
        action->setObjectName(QString::number(item.id));
        action->setText(withMnemonic(item.text));
        action->setSeparator(item.text.empty());
        action->setEnabled(!item.disabled);
        menu->addAction(action);
        // Inner items are entered before their submenu. Of two items with the same id the later
        // one is kept, and at() finds only that.
        byId[item.id] = action;
    }

    QAction* at(WindowId id) const
    {
        const auto found = byId.find(id);
        if (found == byId.end())
            throw IException("The menu has no item " + std::to_string(id) + ".");
        return found->second;
    }

    std::map<WindowId, QAction*> byId;
};

IMenu::IMenu(IDisplayWindow& owner, const MenuResource& resource, const Peer& peer)
    : IDisplayWindow(resource.id, &owner, peer), items(std::make_unique<Items>())
{
    for (const MenuItem& item : resource.items)
        items->add(peer.widget, item, &owner);
}

IMenu::~IMenu() = default;

void IMenu::enableItem(WindowId id, bool enabled)
{
    items->at(id)->setEnabled(enabled);
}

void IMenu::checkItem(WindowId id, bool checked)
{
    // Checkable comes first, as Qt shows no mark on an action that is not checkable.
    items->at(id)->setCheckable(checked);
    items->at(id)->setChecked(checked);
}

void IMenu::selectItem(WindowId id)
{
    if (items->at(id)->isEnabled())
        owner()->handle().postEvent(ICommandEvent(id));
}

void IMenu::setConditionalCascade(WindowId submenuId, WindowId defaultItemId)
{
    items->at(submenuId)->menu()->setDefaultAction(items->at(defaultItemId));
}

IMenuBar::IMenuBar(IFrameWindow& frame, const MenuResource& resource)
    : IMenu(frame, resource, {new QMenuBar(widgetOf(frame))})
{
    // Uses the layout made by the frame's constructor; Qt places the menu bar above its contents.
    widgetOf(frame)->layout()->setMenuBar(widgetOf(*this));
}

IPopUpMenu::IPopUpMenu(IDisplayWindow& owner, const MenuResource& resource)
    : IMenu(owner, resource, {new CascadingMenu(widgetOf(owner)->window())})
{
    // The deletion is put off because the QMenu is still emitting its signal here.
    QObject::connect(widgetOf<QMenu>(*this), &QMenu::aboutToHide, [this, &owner] {
        message_loop::notify(owner, IMenuEndEvent());
        message_loop::later(widgetOf(*this), [this] { delete this; });
    });
}

void IPopUpMenu::show(IDisplayWindow& owner, const MenuResource& resource, IPoint position)
{
    widgetOf<QMenu>(*new IPopUpMenu(owner, resource))->popup(toQt(position, desktopHeight()));
}
