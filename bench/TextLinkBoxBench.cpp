// The link text box side by side with a stock QTextEdit. Pairs are named
// "<pair>/ours" and "<pair>/anchor" (scripts/bench.sh puts them on one line).
//
//  Load2000Links  a label format of 2,000 links with text between them
//                 assigned and laid out, against QTextEdit::setHtml of the
//                 same text with the same look (bold, underlined, coloured
//                 spans for the links)
//  Keystroke      one character typed at the end of that content, handled
//                 and painted, against a plain QTextEdit holding the same
//                 visible text (setPlainText) and the same key; "Formatted":
//                 against a QTextEdit holding the same look (setHtml above),
//                 which is what Qt's own layout of the links costs
//
// Both widgets are shown (off screen) at the same size; a load includes the
// document layout, a keystroke the repaint it causes.
#include <benchmark/benchmark.h>

#include "Forms/Controls/richtext/TextLinkBox.h"
#include "platform/SystemColors.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>

#include <memory>

namespace {

using Orvane::Forms::Controls::TextLinkBox;

constexpr int kLinks = 2000;
constexpr QSize kSize(640, 400);

struct Content {
    QString format; // for the link box
    QString html; // the same look for QTextEdit
    QString plain; // what both show
};

const Content& content()
{
    static const Content c = [] {
        Content c;
        const QString color = Orvane::Platform::SystemColors::HotTrack().name();
        for (int i = 0; i < kLinks; ++i) {
            const QString text = QStringLiteral("Room %1: ").arg(i);
            const QString value = QStringLiteral("%1.5 m2").arg(i % 97);
            c.format += text + QStringLiteral("{{Area|%1|Room.Area|Double|%2}}").arg(i + 1).arg(value) + u' ';
            c.html += text.toHtmlEscaped()
                + QStringLiteral("<span style=\"color:%1; font-weight:bold; text-decoration:underline\">%2</span> ")
                      .arg(color, value.toHtmlEscaped());
            c.plain += text + value + u' ';
        }
        return c;
    }();
    return c;
}

template <class Edit> std::unique_ptr<Edit> shown()
{
    auto edit = std::make_unique<Edit>();
    edit->resize(kSize);
    edit->setAttribute(Qt::WA_DontShowOnScreen);
    edit->show();
    QApplication::processEvents();
    return edit;
}

void layOut(QTextEdit& edit)
{
    benchmark::DoNotOptimize(edit.document()->documentLayout()->documentSize());
}

void BM_Load_Ours(benchmark::State& state)
{
    auto box = shown<TextLinkBox>();
    for (auto _ : state) {
        box->SetStringFormat(content().format);
        layOut(*box);
    }
    state.SetLabel("TextLinkBox::SetStringFormat");
}

void BM_Load_Anchor(benchmark::State& state)
{
    auto edit = shown<QTextEdit>();
    for (auto _ : state) {
        edit->setHtml(content().html);
        layOut(*edit);
    }
    state.SetLabel("QTextEdit::setHtml");
}

// One key at the end: the key press, the layout and the repaint it causes.
void typeOne(QTextEdit& edit)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&edit, &release);
    layOut(edit);
    edit.viewport()->repaint();
}

void BM_Keystroke_Ours(benchmark::State& state)
{
    auto box = shown<TextLinkBox>();
    box->SetStringFormat(content().format);
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    for (auto _ : state)
        typeOne(*box);
    state.SetLabel("TextLinkBox, 2,000 links");
}

void keystrokeAnchor(benchmark::State& state, bool formatted)
{
    auto edit = shown<QTextEdit>();
    if (formatted)
        edit->setHtml(content().html);
    else
        edit->setPlainText(content().plain);
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    for (auto _ : state)
        typeOne(*edit);
    state.SetLabel(formatted ? "QTextEdit, the same look by setHtml" : "QTextEdit, plain text");
}

void BM_Keystroke_Anchor(benchmark::State& state)
{
    keystrokeAnchor(state, false);
}

void BM_Keystroke_FormattedAnchor(benchmark::State& state)
{
    keystrokeAnchor(state, true);
}

} // namespace

BENCHMARK(BM_Load_Ours)->Name("Load2000Links/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Anchor)->Name("Load2000Links/anchor")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke_Ours)->Name("Keystroke2000Links/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke_Anchor)->Name("Keystroke2000Links/anchor")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke_Ours)->Name("Keystroke2000LinksFormatted/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke_FormattedAnchor)->Name("Keystroke2000LinksFormatted/anchor")->Unit(benchmark::kMicrosecond);
