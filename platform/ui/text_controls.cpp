/*
 * Puts plain-text controls on Qt widgets, each created by its constructor and reached again
 * through widgetOf. An entry field adds two things to its widget: a validator that limits typing
 * but not set texts, and the text as last set, so that unedited bytes survive the conversion to
 * QString. The list box collects lines and appends them in batches from the event loop.
 */
#include "platform/ui/text_controls.h"

#include "platform/ui/qt/message_loop.h"
#include "platform/ui/qt/peer.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QValidator>

#include <utility>

namespace {

// Refuses an edit that makes the text grow beyond the limit, but never cuts a text.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* field, int limit) : QValidator(field), limit(limit) {}

    void accept(const QString& text) const { acceptedLength = lengthOf(text); }

    State validate(QString& text, int&) const override
    {
        // With a limit of 8 and a set text of 12, edits to 12 or 11 characters pass and 13 do not;
        // once 11 is accepted, 12 is refused.
        if (lengthOf(text) > std::max(limit, acceptedLength))
            return Invalid;
        accept(text);
        return Acceptable;
    }

private:
    // Counts code points, so a character that takes two UTF-16 units counts once.
    static qsizetype lengthOf(const QString& text) { return text.toUcs4().size(); }

    const qsizetype limit;
    mutable qsizetype acceptedLength = 0;
};

class Field : public QLineEdit {
public:
    Field(IEntryField& window, QWidget* parent) : QLineEdit(parent), window(window) {}

private:
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        // The field's own menu, opened to paste, is part of editing it.
        if (event->reason() != Qt::PopupFocusReason)
            message_loop::notify(window, ILostFocusEvent());
    }

    IEntryField& window;
};

// A text view and not a list view, which lays out all its items again for each new one.
class Lines : public QPlainTextEdit {
public:
    explicit Lines(QWidget* parent) : QPlainTextEdit(parent)
    {
        setReadOnly(true);
        setUndoRedoEnabled(false);
        setLineWrapMode(NoWrap);
        setContextMenuPolicy(Qt::NoContextMenu);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

        QScrollBar* bar = verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this,
                [this, bar](int value) { atEnd = value >= bar->maximum(); });
        // A growing range leaves the value alone, so atEnd still tells where the view stood before
        // the new lines came.
        connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
            if (atEnd)
                bar->setValue(maximum);
        });
    }

    // Laid out with the next painting, and not while a thread with a busy line waits for it.
    void add(const QString& line)
    {
        // Only the first line of a batch schedules the work: three lines added before it runs
        // become one append.
        if (newLines.isEmpty())
            message_loop::later(
                this, [this] { appendPlainText(std::exchange(newLines, {}).join('\n')); });
        newLines.append(line);
    }

private:
    QStringList newLines;
    bool atEnd = true;
};

} // namespace

IStaticText::IStaticText(WindowId id, IDisplayWindow& parent)
    : IDisplayWindow(id, &parent, {new QLabel(widgetOf(parent))})
{
    auto* label = widgetOf<QLabel>(*this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setMargin(4); // on a line with the text of a field beside it
}

void IStaticText::setText(const IString& text)
{
    widgetOf<QLabel>(*this)->setText(toQt(text));
}

// The field gets *this before the window is constructed, which works because it only stores the
// reference.
IEntryField::IEntryField(WindowId id, IDisplayWindow& parent, Style style)
    : IDisplayWindow(id, &parent, {new Field(*this, widgetOf(parent))})
{
    if (!style.readOnly)
        return;
    auto* field = widgetOf<QLineEdit>(*this);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setContextMenuPolicy(Qt::NoContextMenu);
}

void IEntryField::setLimit(int characters)
{
    auto* field = widgetOf<QLineEdit>(*this);
    if (field->isReadOnly()) {
        field->setMaxLength(characters);
        return;
    }
    field->setValidator(new TypingLimit(field, characters));
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(characters, '0')));
}

void IEntryField::setText(const IString& text)
{
    auto* field = widgetOf<QLineEdit>(*this);
    // The validator learns the new length first, or a text above the limit would count as invalid.
    if (const auto* limit = dynamic_cast<const TypingLimit*>(field->validator()))
        limit->accept(toQt(text));
    textAsSet = text;
    field->setText(toQt(text));
    if (field->isReadOnly())
        field->setCursorPosition(0);
}

IString IEntryField::text() const
{
    const QString shown = widgetOf<QLineEdit>(*this)->text();
    // Bytes that are not UTF-8 are lost in a QString, so the original is returned while its
    // conversion still matches. A text cut by setMaxLength does not match, and the shown part
    // comes back.
    return shown == toQt(textAsSet) ? textAsSet : shown.toStdString();
}

IListBox::IListBox(WindowId id, IDisplayWindow& parent)
    : IDisplayWindow(id, &parent, {new Lines(widgetOf(parent))})
{
}

void IListBox::add(const IString& text)
{
    widgetOf<Lines>(*this)->add(toQt(text));
}
