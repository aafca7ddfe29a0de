/*
 * Puts both kinds of spin button on one QSpinBox subclass: the numeric one uses its value
 * directly, the text one treats the value as an index into a list of items. The wrappers fetch the
 * widget through widgetOf<Spinner>, an unchecked cast that relies on the base constructor having
 * created it.
 */
#include "platform/ui/spin_buttons.h"

#include "platform/ui/qt/peer.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

// Spins through numbers, or through its items when it has any.
class Spinner : public QSpinBox {
public:
    explicit Spinner(QWidget* parent) : QSpinBox(parent)
    {
        lineEdit()->setReadOnly(true);
        setContextMenuPolicy(Qt::NoContextMenu);
    }

    void addItem(const QString& item)
    {
        items.append(item);
        setRange(0, static_cast<int>(items.size()) - 1);
        // The first item leaves the value at 0, so Qt has no change to show and the text is
        // written here.
        lineEdit()->setText(textFromValue(value()));
    }

    void setLimit(int characters)
    {
        const int frameAndArrows = 2 * sizeHint().height();
        setMinimumWidth(characters * fontMetrics().averageCharWidth() + frameAndArrows);
    }

private:
    QString textFromValue(int value) const override
    {
        return items.isEmpty() ? QString::number(value) : items.value(value);
    }

    int valueFromText(const QString& text) const override
    {
        return items.isEmpty() ? text.toInt() : static_cast<int>(items.indexOf(text));
    }

    // Items need not be numbers, so QSpinBox's own check would reject them.
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }

    QStringList items;
};

} // namespace

IBaseSpinButton::IBaseSpinButton(WindowId id, IDisplayWindow& parent)
    : IDisplayWindow(id, &parent, {new Spinner(widgetOf(parent))})
{
}

void IBaseSpinButton::setLimit(int characters)
{
    widgetOf<Spinner>(*this)->setLimit(characters);
}

void INumericSpinButton::setRange(int lowest, int highest)
{
    widgetOf<Spinner>(*this)->setRange(lowest, highest);
}

void INumericSpinButton::spinTo(int value)
{
    widgetOf<Spinner>(*this)->setValue(value);
}

int INumericSpinButton::value() const
{
    return widgetOf<Spinner>(*this)->value();
}

void ITextSpinButton::addAsLast(const IString& item)
{
    widgetOf<Spinner>(*this)->addItem(toQt(item));
}

void ITextSpinButton::spinTo(int index)
{
    auto* spinner = widgetOf<Spinner>(*this);
    // setValue would take an index that is too large as the last item.
    if (index >= 0 && index <= spinner->maximum())
        spinner->setValue(index);
}

IString ITextSpinButton::text() const
{
    return widgetOf<Spinner>(*this)->text().toStdString();
}
