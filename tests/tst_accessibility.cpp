// What a screen reader gets from the program: text fields answering every text
// question in bounded time with whole units (Qt's own interface loops for ever
// on the word at the end of a field), editing through the interface, and every
// new result spoken once, the focus left where it was.
#include "gui/accessibility/accessibility.h"
#include "gui/charts/chart_panel.h"
#include "gui/accessibility/announcer.h"
#include "gui/frame/page_builder.h"
#include "calculations/network_pages.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QAbstractAxis>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QLegend>
#include <QLineSeries>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

using velmora::gui::TextUnit;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

// Ends the process with a message when a question is not answered within a
// bound far above any real answer: a hang then fails here, with its name, and
// not after the whole suite's timeout.
class Watchdog {
public:
    explicit Watchdog(const char* what) : what_(what), thread_([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        if (!wake_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) {
            std::fprintf(stderr, "FAIL: no answer within 10 s: %s\n", what_);
            std::_Exit(3);
        }
    }

    const char* what_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

QAccessibleTextInterface* text_of(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->textInterface() : nullptr;
}

QAccessibleEditableTextInterface* editing_of(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->editableTextInterface() : nullptr;
}

enum class Question { At, Before, After };

QString ask(QAccessibleTextInterface* text, Question question, int offset,
            QAccessible::TextBoundaryType type, int* start, int* end)
{
    const Watchdog watchdog("a text question on a field");
    switch (question) {
    case Question::At:
        return text->textAtOffset(offset, type, start, end);
    case Question::Before:
        return text->textBeforeOffset(offset, type, start, end);
    case Question::After:
        return text->textAfterOffset(offset, type, start, end);
    }
    return {};
}

const auto kChar = QAccessible::CharBoundary;
const auto kWord = QAccessible::WordBoundary;
const auto kSentence = QAccessible::SentenceBoundary;
const auto kLine = QAccessible::LineBoundary;

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void text_units_data();
    void text_units();
    void text_questions_data();
    void text_questions();
    void questions_that_hung_qt_data();
    void questions_that_hung_qt();
    void one_attribute_run_data();
    void one_attribute_run();
    void field_as_qt_showed_it();
    void editing_through_the_interface();
    void editing_inside_the_text_data();
    void editing_inside_the_text();
    void hidden_text_stays_hidden();
    void field_selection_data();
    void field_selection();
    void character_boxes_data();
    void character_boxes();

    void return_speaks_the_result_data();
    void return_speaks_the_result();
    void announcements_in_a_row_keep_their_texts();
    void copied_note_says_only_that_data();
    void copied_note_says_only_that();

    void page_named_once_data();
    void page_named_once();
    void result_label_controlled_by_its_button_data();
    void result_label_controlled_by_its_button();
    void list_reads_its_choice_data();
    void list_reads_its_choice();
    void list_actions_open_it_data();
    void list_actions_open_it();
    void list_text_parts_data();
    void list_text_parts();
    void list_text_at_the_caret_data();
    void list_text_at_the_caret();
    void list_has_no_caret_place_nor_selection();
    void announcer_stays_on_screen();
    void text_area_named_after_its_page_data();
    void text_area_named_after_its_page();
    void chart_as_a_chart_data();
    void chart_as_a_chart();

    void charts_follow_a_dark_palette_data();
    void charts_follow_a_dark_palette();
};

void TestAccessibility::initTestCase()
{
    velmora::gui::install_accessibility();
}

void TestAccessibility::text_units_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<QStringList>("units");
    QTest::newRow("characters") << "100" << kChar << QStringList{"1", "0", "0"};
    // e + combining acute accent is one character for the reader, as on screen.
    QTest::newRow("combining mark") << u"e\u0301té"_s << kChar
                                    << QStringList{u"e\u0301"_s, "t", u"é"_s};
    QTest::newRow("words and the blank between") << "12 345" << kWord << QStringList{"12", " ", "345"};
    QTest::newRow("a decimal number is one word") << "0.01" << kWord << QStringList{"0.01"};
    QTest::newRow("an exponent too") << "1e-400" << kWord << QStringList{"1e", "-", "400"};
    QTest::newRow("no-break space between groups") << u"12\u00a0345"_s << kWord
                                                   << QStringList{"12", u"\u00a0"_s, "345"};
    QTest::newRow("signs between words") << "12.5 m, 3" << kWord
                                         << QStringList{"12.5", " ", "m", ", ", "3"};
    QTest::newRow("sentences") << "Un. Deux." << kSentence << QStringList{"Un. ", "Deux."};
    QTest::newRow("one line") << "12 345" << kLine << QStringList{"12 345"};
    QTest::newRow("empty text has no unit") << "" << kWord << QStringList{};
}

// Units follow each other without gap or overlap, over the whole text.
void TestAccessibility::text_units()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(QStringList, units);
    const QList<TextUnit> found = velmora::gui::text_units(text, type);
    QStringList texts;
    int expected_start = 0;
    for (const TextUnit& unit : found) {
        QCOMPARE(unit.start, expected_start);
        QVERIFY(unit.end > unit.start);
        texts << text.mid(unit.start, unit.end - unit.start);
        expected_start = unit.end;
    }
    QCOMPARE(texts, units);
    if (!found.isEmpty())
        QCOMPARE(found.constLast().end, text.size());
}

void TestAccessibility::text_questions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("question"); // Question
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int at = int(Question::At);
    const int before = int(Question::Before);
    const int after = int(Question::After);
    // Characters: the start, the middle, the end (past the last character: the last one).
    QTest::newRow("char at start") << "100" << at << kChar << 0 << "1" << 0 << 1;
    QTest::newRow("char in the middle") << "100" << at << kChar << 1 << "0" << 1 << 2;
    QTest::newRow("char at end") << "100" << at << kChar << 3 << "0" << 2 << 3;
    QTest::newRow("char before end") << "100" << before << kChar << 3 << "0" << 2 << 3;
    QTest::newRow("char before start") << "100" << before << kChar << 0 << "" << -1 << -1;
    QTest::newRow("char after start") << "100" << after << kChar << 0 << "0" << 1 << 2;
    QTest::newRow("char after end") << "100" << after << kChar << 3 << "" << -1 << -1;
    QTest::newRow("inside a combining sequence")
        << u"e\u0301té"_s << at << kChar << 1 << u"e\u0301"_s << 0 << 2;
    QTest::newRow("after a combining sequence")
        << u"e\u0301té"_s << after << kChar << 0 << "t" << 2 << 3;
    QTest::newRow("last char with its accent") << u"te\u0301"_s << at << kChar << 3 << u"e\u0301"_s << 1 << 3;
    // Words of "12 345".
    QTest::newRow("word at start") << "12 345" << at << kWord << 0 << "12" << 0 << 2;
    QTest::newRow("word in the middle") << "12 345" << at << kWord << 4 << "345" << 3 << 6;
    QTest::newRow("the blank") << "12 345" << at << kWord << 2 << " " << 2 << 3;
    QTest::newRow("word at end") << "12 345" << at << kWord << 6 << "345" << 3 << 6;
    QTest::newRow("word at end of 100") << "100" << at << kWord << 3 << "100" << 0 << 3;
    QTest::newRow("word before the last") << "12 345" << before << kWord << 4 << " " << 2 << 3;
    QTest::newRow("word before end") << "12 345" << before << kWord << 6 << "345" << 3 << 6;
    QTest::newRow("word before the first") << "12 345" << before << kWord << 1 << "" << -1 << -1;
    QTest::newRow("word after the first") << "12 345" << after << kWord << 1 << " " << 2 << 3;
    QTest::newRow("word after the last") << "12 345" << after << kWord << 4 << "" << -1 << -1;
    QTest::newRow("word after end") << "12 345" << after << kWord << 6 << "" << -1 << -1;
    // -1 stands for the end of the text.
    QTest::newRow("word at -1") << "12 345" << at << kWord << -1 << "345" << 3 << 6;
    // Sentences.
    QTest::newRow("sentence at start") << "Un. Deux." << at << kSentence << 0 << "Un. " << 0 << 4;
    QTest::newRow("sentence in the middle") << "Un. Deux." << at << kSentence << 6 << "Deux." << 4 << 9;
    QTest::newRow("sentence at end") << "Un. Deux." << at << kSentence << 9 << "Deux." << 4 << 9;
    QTest::newRow("sentence after the first") << "Un. Deux." << after << kSentence << 0 << "Deux." << 4 << 9;
    // A field holds one line.
    QTest::newRow("line at start") << "12 345" << at << kLine << 0 << "12 345" << 0 << 6;
    QTest::newRow("line at end") << "12 345" << at << kLine << 6 << "12 345" << 0 << 6;
    QTest::newRow("line after") << "12 345" << after << kLine << 0 << "" << -1 << -1;
    // Nothing to answer.
    QTest::newRow("empty field") << "" << at << kWord << 0 << "" << -1 << -1;
    QTest::newRow("past the end") << "12 345" << at << kWord << 7 << "" << -1 << -1;
    QTest::newRow("before the start") << "12 345" << at << kWord << -3 << "" << -1 << -1;
}

void TestAccessibility::text_questions()
{
    QFETCH(QString, text);
    QFETCH(int, question);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(int, offset);
    QFETCH(QString, expected);
    QFETCH(int, start);
    QFETCH(int, end);
    QLineEdit field(text);
    QAccessibleTextInterface* iface = text_of(&field);
    QVERIFY(iface);
    int found_start = -5;
    int found_end = -5;
    const QString found = ask(iface, Question(question), offset, type, &found_start, &found_end);
    QCOMPARE(found, expected);
    QCOMPARE(found_start, start);
    QCOMPARE(found_end, end);
}

void TestAccessibility::questions_that_hung_qt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    for (const QString& text : {u"100"_s, u"0.01"_s, u"12 345"_s, u"a "_s, u"e\u0301"_s}) {
        QTest::addRow("%s, characters", qPrintable(text)) << text << kChar;
        QTest::addRow("%s, words", qPrintable(text)) << text << kWord;
        QTest::addRow("%s, sentences", qPrintable(text)) << text << kSentence;
    }
}

// Every question at every offset of the text, its end included, and around it:
// each is answered, with a range inside the text.
void TestAccessibility::questions_that_hung_qt()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, type);
    QLineEdit field(text);
    QAccessibleTextInterface* iface = text_of(&field);
    QVERIFY(iface);
    const int length = int(text.size());
    for (int offset = -2; offset <= length + 1; ++offset) {
        for (Question question : {Question::At, Question::Before, Question::After}) {
            int start = 0;
            int end = 0;
            const QString found = ask(iface, question, offset, type, &start, &end);
            if (found.isEmpty())
                continue;
            QVERIFY(0 <= start && start < end && end <= length);
            QCOMPARE(found, text.mid(start, end - start));
        }
    }
}

void TestAccessibility::one_attribute_run_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::newRow("100 at 0") << "100" << 0;
    QTest::newRow("100 at its last character") << "100" << 2;
    QTest::newRow("100 at its end") << "100" << 3;
    QTest::newRow("0.01 in the middle") << "0.01" << 2;
    QTest::newRow("empty") << "" << 0;
}

// One run over the whole text, whatever the offset: a reader that walks the
// runs reads every character.
void TestAccessibility::one_attribute_run()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QLineEdit field(text);
    QAccessibleTextInterface* iface = text_of(&field);
    QVERIFY(iface);
    int start = -5;
    int end = -5;
    QCOMPARE(iface->attributes(offset, &start, &end), QString());
    QCOMPARE(start, 0);
    QCOMPARE(end, text.size());
}

// Everything else as Qt showed it: name from the form label, role, state,
// value, selection and caret.
void TestAccessibility::field_as_qt_showed_it()
{
    const velmora::gui::BuiltPage built = velmora::gui::build_page(velmora::calc::diameter_page());
    std::unique_ptr<QWidget> page(built.widget);
    QLineEdit* field = built.field("flow_rate_input");
    QVERIFY(field);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Débit (L/s):"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("100"));
    const QAccessible::State state = iface->state();
    QVERIFY(state.editable && state.selectableText && state.focusable);
    QVERIFY(!state.readOnly && !state.passwordEdit);
    bool labelled = false;
    const auto relations = iface->relations(QAccessible::Label);
    for (const auto& [other, relation] : relations)
        labelled = labelled || other->text(QAccessible::Name) == QStringLiteral("Débit (L/s):");
    QVERIFY(labelled);

    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 3);
    QCOMPARE(text->text(0, 3), QStringLiteral("100"));
    QCOMPARE(text->text(1, 2), QStringLiteral("0"));
    text->setCursorPosition(1);
    QCOMPARE(field->cursorPosition(), 1);
    QCOMPARE(text->cursorPosition(), 1);
    // -2 asks at the caret.
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(-2, kChar, &start, &end), QStringLiteral("0"));
    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, 1, 3);
    QCOMPARE(field->selectedText(), QStringLiteral("00"));
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
    text->removeSelection(0);
    QVERIFY(!field->hasSelectedText());
    text->addSelection(0, 2);
    QCOMPARE(field->selectedText(), QStringLiteral("10"));
    field->setReadOnly(true);
    QVERIFY(iface->state().readOnly);
    QVERIFY(!iface->state().editable);
}

// Editing from a screen reader goes through the field's own editing: undo
// brings the text back, a read-only field stays as it is.
void TestAccessibility::editing_through_the_interface()
{
    QLineEdit field(QStringLiteral("100"));
    QAccessibleEditableTextInterface* editing = editing_of(&field);
    QVERIFY(editing);
    editing->insertText(3, QStringLiteral("5"));
    QCOMPARE(field.text(), QStringLiteral("1005"));
    editing->deleteText(0, 1);
    QCOMPARE(field.text(), QStringLiteral("005"));
    editing->replaceText(0, 2, QStringLiteral("12.")); // "005" → "12.5"
    QCOMPARE(field.text(), QStringLiteral("12.5"));
    field.undo();
    QCOMPARE(field.text(), QStringLiteral("005"));

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
    iface->setText(QAccessible::Value, QStringLiteral("42"));
    QCOMPARE(field.text(), QStringLiteral("42"));

    field.setReadOnly(true);
    editing->insertText(0, QStringLiteral("9"));
    editing->deleteText(0, 1);
    editing->replaceText(0, 2, QStringLiteral("7"));
    iface->setText(QAccessible::Value, QStringLiteral("8"));
    QCOMPARE(field.text(), QStringLiteral("42"));
}

void TestAccessibility::editing_inside_the_text_data()
{
    QTest::addColumn<QString>("edit"); // delete, insert or replace
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end"); // the insertion's offset is its start
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("holds");
    QTest::newRow("delete the second character") << "delete" << 1 << 2 << "" << "1.5";
    QTest::newRow("delete the last two") << "delete" << 2 << 4 << "" << "12";
    QTest::newRow("delete the middle two") << "delete" << 1 << 3 << "" << "15";
    QTest::newRow("delete nothing") << "delete" << 2 << 2 << "" << "12.5";
    QTest::newRow("insert inside") << "insert" << 2 << 2 << "0" << "120.5";
    QTest::newRow("insert at the end") << "insert" << 4 << 4 << "0" << "12.50";
    QTest::newRow("replace the middle") << "replace" << 1 << 3 << "xx" << "1xx5";
    QTest::newRow("replace the end by nothing") << "replace" << 2 << 4 << "" << "12";
    QTest::newRow("replace one by two") << "replace" << 3 << 4 << "75" << "12.75";
}

// Deleting, inserting and replacing past the first character, as a screen
// reader's editing commands do, leave the field holding what was asked;
// undo brings « 12.5 » back.
void TestAccessibility::editing_inside_the_text()
{
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, holds);
    QLineEdit field(QStringLiteral("12.5"));
    field.setCursorPosition(0);
    QAccessibleEditableTextInterface* editing = editing_of(&field);
    QVERIFY(editing);
    if (edit == u"delete"_s)
        editing->deleteText(start, end);
    else if (edit == u"insert"_s)
        editing->insertText(start, text);
    else
        editing->replaceText(start, end, text);
    QCOMPARE(field.text(), holds);
    QAccessibleTextInterface* read = text_of(&field);
    QVERIFY(read);
    QCOMPARE(read->text(0, read->characterCount()), holds);
    if (holds != u"12.5"_s) {
        field.undo();
        QCOMPARE(field.text(), u"12.5"_s);
    }
}

// A password-like field tells its length, never its characters.
void TestAccessibility::hidden_text_stays_hidden()
{
    QLineEdit field(QStringLiteral("secret"));
    field.setEchoMode(QLineEdit::Password);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&field);
    QVERIFY(iface);
    QVERIFY(iface->state().passwordEdit);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("******"));
    QAccessibleTextInterface* text = iface->textInterface();
    QCOMPARE(text->text(0, 6), QString());
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(6, kWord, &start, &end), QString());
}

void TestAccessibility::return_speaks_the_result_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("field_name"); // empty: the page's button has the focus
    QTest::addColumn<QString>("typed");      // typed into the field first, unless empty
    QTest::addColumn<bool>("with_chart");    // the chart's description follows the result
    QTest::addColumn<QString>("unreadable"); // the field an error names after its text
    QTest::newRow("a result label") << "Calcul de Diamètres" << "flow_rate_input" << "" << false << "";
    QTest::newRow("an error in a label")
        << "Calcul de Diamètres" << "slope_input" << "x" << false << "Pente (m/m)";
    QTest::newRow("a text area") << "Charge Polluante" << "bod_input" << "" << false << "";
    QTest::newRow("an error in a text area")
        << "Stations d'Épuration" << "pop_equiv_input" << "1,5" << false << "Équivalents-habitants";
    QTest::newRow("a label and its chart")
        << "Sélection de Pompes" << "required_head_input" << "" << true << "";
    QTest::newRow("a label and its bars") << "Bilan Hydrique" << "inflow_input" << "" << true << "";
    // A failed calculation leaves its chart as it was: only the error is new.
    QTest::newRow("an error, the chart unsaid")
        << "Bilan Hydrique" << "leakage_input" << "1 000" << false << "Fuites (m³/jour)";
    QTest::newRow("an error, the curve unsaid")
        << "Sélection de Pompes" << "required_flow_input" << "." << false << "Débit requis (m³/h)";
}

// Return computes and the new text is announced once (after a draw, with the
// chart's title and values), while the keyboard focus stays in the field.
void TestAccessibility::return_speaks_the_result()
{
    QFETCH(QString, page_title);
    QFETCH(QString, field_name);
    QFETCH(QString, typed);
    QFETCH(bool, with_chart);
    QFETCH(QString, unreadable);
    velmora::Velmora window;
    // The first activation puts the focus in the first field, a moment later.
    QVERIFY(velmora::test::show_active(window));
    QWidget* page = velmora::test::show_page(window, page_title);
    QVERIFY(page);
    auto* field = page->findChild<QLineEdit*>(field_name);
    QVERIFY(field);
    if (!typed.isEmpty())
        velmora::test::type_into(page, field_name, typed);
    QVERIFY(velmora::test::focus_on(field));

    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(spoken.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(spoken.count(), 1);

    QString expected = velmora::test::result_text(page, velmora::test::result_widget(page)->objectName());
    // The remarks on the result, when it has some, in the same breath; an
    // unreadable field is named instead, its remark saying why.
    if (auto* remarks = page->findChild<QLabel*>(u"remark_line"_s);
        remarks && remarks->isVisible() && unreadable.isEmpty())
        expected += u'\n' + remarks->text();
    if (with_chart) {
        // The figure's title, then its values.
        auto* chart = page->findChild<velmora::gui::ChartPanel*>();
        expected += u'\n' + chart->accessibleName() + u". "_s + chart->accessibleDescription();
    }
    if (!unreadable.isEmpty())
        expected += u" — champ illisible\u202F: "_s + unreadable;
    QCOMPARE(spoken.at(0).at(1).toString(), expected);
    QCOMPARE(QApplication::focusWidget(), field);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Through one of the window's hidden labels (the first, in a new window): a
    // notification named with the text, reported on screen though nothing shows.
    auto* announcer = window.findChild<QLabel*>(u"velmora_announcer"_s);
    QVERIFY(announcer);
    QVERIFY(!announcer->isVisible());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), expected);
    QVERIFY(!iface->state().invisible);
#endif
}

// Announcements in quick succession (the stale result told on the first key,
// the new result on Return) each keep their own text until the screen reader
// has read them: on Qt 6.4 each goes through a hidden label of its own, which
// a screen reader reading names late (Orca 43) still finds with its text.
void TestAccessibility::announcements_in_a_row_keep_their_texts()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt 6.8's announcements carry their text");
#else
    velmora::Velmora window;
    QVERIFY(velmora::test::show_active(window));
    QWidget* page = velmora::test::show_page(window, u"Calcul de Diamètres"_s);
    QVERIFY(page);
    auto* field = page->findChild<QLineEdit*>(u"flow_rate_input"_s);
    QVERIFY(velmora::test::focus_on(field));
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(spoken.count(), 1);
    // Three announcements, one after another, as Orca would meet them late.
    QTest::keyClick(field, Qt::Key_0);
    QTRY_COMPARE(spoken.count(), 2);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(spoken.count(), 3);
    QStringList named;
    const auto labels = window.findChildren<QLabel*>(u"velmora_announcer"_s);
    for (QLabel* label : labels) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Notification);
        named << iface->text(QAccessible::Name);
    }
    for (int i = 0; i < 3; ++i)
        QVERIFY2(named.count(spoken.at(i).at(1).toString()) == 1,
                 qPrintable(spoken.at(i).at(1).toString() + u" in "_s + named.join(u" | "_s)));
#endif
}

void TestAccessibility::copied_note_says_only_that_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("fields"); // values no other row draws: a figure the note draws for the first time
    QTest::newRow("curves") << "Courbes IDF" << "";
    QTest::newRow("a pump curve") << "Sélection de Pompes" << "required_flow_input=123.4;required_head_input=21.7";
    QTest::newRow("bars") << "Bilan Hydrique" << "inflow_input=987.6;leakage_input=54.3";
}

// Ctrl+Shift+C says that the note was copied, and only that: the note draws
// its page's figure again, into a picture, the first time it copies it, and
// that figure is no new result to tell.
void TestAccessibility::copied_note_says_only_that()
{
    QFETCH(QString, page_title);
    QFETCH(QString, fields);
    velmora::Velmora window;
    QVERIFY(velmora::test::show_active(window));
    QWidget* page = velmora::test::show_page(window, page_title);
    QVERIFY(page);
    QVERIFY(velmora::test::fill(page, fields));
    auto* button = page->findChild<QPushButton*>();
    QVERIFY(velmora::test::focus_on(button));
    {
        QSignalSpy computed(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
        QTest::keyClick(button, Qt::Key_Return);
        QTRY_COMPARE(computed.count(), 1);
    }
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    QTest::keyClick(button, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(spoken.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(spoken.count(), 1);
    QCOMPARE(spoken.at(0).at(1).toString(), u"Note de calcul copiée"_s);
    QCOMPARE(spoken.at(0).at(0).value<QObject*>(), button);
}

void TestAccessibility::page_named_once_data()
{
    QTest::addColumn<QString>("page_title");
    velmora::Velmora window;
    for (const QString& title : velmora::test::page_titles(window))
        QTest::newRow(qPrintable(title)) << title;
}

// Arriving in a page, a screen reader says the named groupings around the
// focus: the page, named with its title, and no other inside it (the box of
// its form only restated the title); the domain around it, with its own.
void TestAccessibility::page_named_once()
{
    QFETCH(QString, page_title);
    velmora::Velmora window;
    QWidget* page = velmora::test::page_titled(window, page_title);
    QVERIFY(page);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(page);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Grouping);
    QCOMPARE(iface->text(QAccessible::Name), page_title);
    QStringList named;
    const auto inside = page->findChildren<QWidget*>();
    for (QWidget* widget : inside) {
        QAccessibleInterface* other = QAccessible::queryAccessibleInterface(widget);
        if (other && other->role() == QAccessible::Grouping && !other->text(QAccessible::Name).isEmpty())
            named << other->text(QAccessible::Name);
    }
    QVERIFY2(named.isEmpty(), qPrintable(named.join(u", "_s)));
    // Its box is still a grouping, the form's fields inside it.
    if (auto* box = page->findChild<QGroupBox*>()) {
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(box);
        QVERIFY(group);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QVERIFY(group->childCount() > 0);
    }
    QWidget* domain = window.tabs->widget(window.tabs->currentIndex());
    for (int i = 0; i < window.tabs->count(); ++i) {
        if (window.tabs->widget(i)->isAncestorOf(page))
            domain = window.tabs->widget(i);
    }
    QAccessibleInterface* around = QAccessible::queryAccessibleInterface(domain);
    QCOMPARE(around->role(), QAccessible::Grouping);
    QCOMPARE(around->text(QAccessible::Name), window.tabs->tabText(window.tabs->indexOf(domain)));
}

void TestAccessibility::result_label_controlled_by_its_button_data()
{
    QTest::addColumn<QString>("page_title");
    velmora::Velmora window;
    for (const QString& title : velmora::test::page_titles(window)) {
        QWidget* page = velmora::test::page_titled(window, title);
        if (page && page->findChild<QLabel*>(u"remark_line"_s)
            && qobject_cast<QLabel*>(velmora::test::result_widget(page)))
            QTest::newRow(qPrintable(title)) << title;
    }
}

// A result label and the remark line under it are texts named with what they
// show and controlled by the page's button; so related, they are no labels of
// the page's own, which a screen reader reads out after the page's title (and
// after the domain's: twice) on arriving.
void TestAccessibility::result_label_controlled_by_its_button()
{
    QFETCH(QString, page_title);
    velmora::Velmora window;
    QWidget* page = velmora::test::page_titled(window, page_title);
    QVERIFY(page);
    auto* button = page->findChild<QPushButton*>();
    QVERIFY(button);
    const QWidget* result = velmora::test::result_widget(page);
    auto* remark = page->findChild<QLabel*>(u"remark_line"_s);
    for (const QWidget* label : {result, static_cast<const QWidget*>(remark)}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(label));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), static_cast<const QLabel*>(label)->text());
        const auto relations = iface->relations(QAccessible::AllRelations);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.at(0).first->object(), button);
        QCOMPARE(relations.at(0).second, QAccessible::Controller);
    }
    // The name follows the text.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(result));
    const QString before = iface->text(QAccessible::Name);
    velmora::test::press(page, button->text());
    QCOMPARE(iface->text(QAccessible::Name), static_cast<const QLabel*>(result)->text());
    QVERIFY(iface->text(QAccessible::Name) != before);
}

void TestAccessibility::list_reads_its_choice_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("list_name");
    QTest::addColumn<QString>("label");
    // Choices made in turn, each with the description then heard, whole.
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("method_combo, two choices")
        << "Calcul de Diamètres" << "method_combo" << "Méthode:" << QStringList{u"Manning"_s, u"Colebrook"_s}
        << QStringList{u"autre choix\u202F: Colebrook"_s, u"autre choix\u202F: Manning"_s};
    QTest::newRow("the rainfall's method_combo, two choices")
        << "Intensité de Pluie" << "method_combo" << "Méthode:" << QStringList{u"Méthode Rationnelle"_s, u"Montana"_s}
        << QStringList{u"autre choix\u202F: Montana"_s, u"autre choix\u202F: Méthode Rationnelle"_s};
    QTest::newRow("pump_type_combo, three choices")
        << "Sélection de Pompes" << "pump_type_combo" << "Type de pompe:"
        << QStringList{u"Centrifuge"_s, u"Multistage"_s, u"Volute"_s}
        << QStringList{u"autres choix\u202F: Volute ou Multistage"_s, u"autres choix\u202F: Centrifuge ou Volute"_s,
                       u"autres choix\u202F: Centrifuge ou Multistage"_s};
    QTest::newRow("treatment_type_combo, three choices")
        << "Stations d'Épuration" << "treatment_type_combo" << "Type de traitement:"
        << QStringList{u"Boues activées"_s, u"Filtres biologiques"_s, u"Lagoons"_s}
        << QStringList{u"autres choix\u202F: Filtres biologiques ou Lagoons"_s,
                       u"autres choix\u202F: Boues activées ou Lagoons"_s,
                       u"autres choix\u202F: Boues activées ou Filtres biologiques"_s};
}

// A selection list is labelled by its form label and reads its current choice
// as its name, value and text, so that a screen reader tells it on focus and
// when it changes.
void TestAccessibility::list_reads_its_choice()
{
    QFETCH(QString, page_title);
    QFETCH(QString, list_name);
    QFETCH(QString, label);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, descriptions);
    velmora::Velmora window;
    QWidget* page = velmora::test::page_titled(window, page_title);
    QVERIFY(page);
    auto* list = page->findChild<QComboBox*>(list_name);
    QVERIFY(list);
    QCOMPARE(list->currentText(), choices.first()); // the first choice is the list's first item
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QStringList labels;
    const auto relations = iface->relations(QAccessible::Label);
    for (const auto& [other, relation] : relations)
        labels << other->text(QAccessible::Name);
    QVERIFY2(labels.contains(label), qPrintable(labels.join(u", "_s)));
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const QString& choice = choices.at(i);
        velmora::test::choose(page, list_name, choice);
        QCOMPARE(iface->text(QAccessible::Name), choice);
        QCOMPARE(iface->text(QAccessible::Value), choice);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), choice);
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), choice);
        text->attributes(0, &start, &end);
        QCOMPARE(end - start, choice.size());
        // Its description tells the other choices, not the one just said.
        QCOMPARE(iface->text(QAccessible::Description), descriptions.at(i));
    }
    QVERIFY(iface->state().expandable && !iface->state().expanded);
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

void TestAccessibility::text_area_named_after_its_page_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("area_name");
    QTest::newRow("pollutant_result") << "Charge Polluante" << "pollutant_result";
    QTest::newRow("treatment_result") << "Stations d'Épuration" << "treatment_result";
}

void TestAccessibility::text_area_named_after_its_page()
{
    QFETCH(QString, page_title);
    QFETCH(QString, area_name);
    velmora::Velmora window;
    QWidget* page = velmora::test::page_titled(window, page_title);
    QVERIFY(page);
    auto* area = page->findChild<QTextEdit*>(area_name);
    QVERIFY(area);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(area);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), u"Résultat : "_s + page_title);
    // Computed, the caret is at the start: a screen reader reads the first
    // line there, then the description, the rest of the text (whole, it said
    // the first line twice), in words.
    velmora::test::press(page, page->findChild<QPushButton*>()->text());
    const QStringList lines = area->toPlainText().trimmed().split(u'\n');
    QVERIFY(lines.size() > 1);
    QCOMPARE(area->textCursor().position(), 0);
    const QString description = iface->text(QAccessible::Description);
    QVERIFY2(!description.contains(lines.first()), qPrintable(description));
    QVERIFY2(description.startsWith(lines.at(1).section(u':', 0, 0)), qPrintable(description));
    QVERIFY2(description.contains(u"mètres cubes"_s) || description.contains(u"kilogrammes"_s),
             qPrintable(description));
}

void TestAccessibility::chart_as_a_chart_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("figure_title");
    QTest::newRow("idf_canvas") << "Courbes IDF" << "Courbes Intensité-Durée-Fréquence";
    QTest::newRow("pump_canvas") << "Sélection de Pompes" << "Courbe Caractéristique de la Pompe";
    QTest::newRow("balance_canvas") << "Bilan Hydrique" << "Bilan Hydrique";
}

// A chart is a chart (not a scroll area), named with its figure's title from
// the start, described by its values once drawn, and one picture: no parts of
// its own.
void TestAccessibility::chart_as_a_chart()
{
    QFETCH(QString, page_title);
    QFETCH(QString, figure_title);
    velmora::Velmora window;
    QWidget* page = velmora::test::page_titled(window, page_title);
    QVERIFY(page);
    auto* chart = page->findChild<velmora::gui::ChartPanel*>();
    QVERIFY(chart);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Chart);
    QCOMPARE(iface->text(QAccessible::Name), figure_title);
    QCOMPARE(iface->text(QAccessible::Description), QString());
    QCOMPARE(iface->childCount(), 0);
    QVERIFY(iface->state().focusable);
    velmora::test::press(page, page->findChild<QPushButton*>()->text());
    QVERIFY(!chart->accessibleDescription().isEmpty());
    QCOMPARE(iface->text(QAccessible::Name), figure_title);
    QCOMPARE(chart->drawn().labels.title, figure_title);
    QCOMPARE(iface->text(QAccessible::Description), chart->accessibleDescription());
    QVERIFY(!chart->accessibleDescription().startsWith(chart->drawn().labels.title));
}

namespace {


struct DrawnColours {
    QColor background;
    QColor title;
    QColor legend;
    QList<QColor> tick_labels{};
    QList<QColor> series{};
};

DrawnColours colours_of(velmora::gui::ChartPanel& panel)
{
    DrawnColours drawn{.background = panel.chart()->backgroundBrush().color(),
                       .title = panel.chart()->titleBrush().color(),
                       .legend = panel.chart()->legend()->labelColor()};
    const auto axes = panel.chart()->axes();
    for (const QAbstractAxis* axis : axes)
        drawn.tick_labels << axis->labelsBrush().color();
    const auto series = panel.chart()->series();
    for (QAbstractSeries* one : series) {
        if (auto* line = qobject_cast<QLineSeries*>(one))
            drawn.series << line->pen().color();
    }
    return drawn;
}

void draw_curves(velmora::gui::ChartPanel& panel)
{
    panel.draw_lines({.title = u"Courbes"_s,
                      .x_title = u"Durée (min)"_s,
                      .y_title = u"Intensité (mm/h)"_s,
                      .legend = true,
                      .grid = true},
                     {{.name = u"T=10 ans"_s,
                       .points = {{5, 150}, {10, 120}},
                       .color = QColor(0, 0, 255)},
                      {.name = u"T=100 ans"_s,
                       .points = {{5, 200}, {10, 160}},
                       .color = QColor(255, 0, 0)}});
}

} // namespace

void TestAccessibility::charts_follow_a_dark_palette_data()
{
    QTest::addColumn<bool>("drawn_before"); // drawn under the light palette first
    QTest::newRow("drawn on a dark desktop") << false;
    QTest::newRow("drawn, then the desktop turns dark") << true;
}

// On a dark desktop a chart's frame is dark and its text readable on it (at
// least 4.5:1), its series keep their colours; back on a light desktop it is
// exactly as Qt Charts' light theme draws it.
void TestAccessibility::charts_follow_a_dark_palette()
{
    QFETCH(bool, drawn_before);
    velmora::gui::ChartPanel untouched;
    draw_curves(untouched);
    const DrawnColours light = colours_of(untouched);
    QCOMPARE(light.series, (QList<QColor>{QColor(0, 0, 255), QColor(255, 0, 0)}));

    const QPalette before = QApplication::palette();
    velmora::gui::ChartPanel panel;
    panel.resize(500, 400);
    if (drawn_before)
        draw_curves(panel);
    // The new palette reaches the widgets through the event loop.
    QApplication::setPalette(velmora::test::dark_palette());
    QCoreApplication::processEvents();
    QCOMPARE(panel.palette().color(QPalette::Window), QColor(53, 53, 53));
    if (!drawn_before)
        draw_curves(panel);
    const DrawnColours dark = colours_of(panel);
    const QImage image = panel.grab().toImage();
    QApplication::setPalette(before);
    QCoreApplication::processEvents();
    const DrawnColours restored = colours_of(panel);

    QVERIFY2(dark.background.lightness() < 64, qPrintable(dark.background.name()));
    QCOMPARE(dark.tick_labels.size(), 2);
    for (const QColor& text : dark.tick_labels + QList<QColor>{dark.title, dark.legend})
        QVERIFY2(velmora::test::contrast(text, dark.background) >= 4.5, qPrintable(text.name() + u" on "_s + dark.background.name()));
    QCOMPARE(dark.series, light.series);
    // What is on screen: the figure's corner (no plot there) is the dark background.
    const QColor corner = image.pixelColor(int(12 * image.devicePixelRatio()), int(12 * image.devicePixelRatio()));
    QVERIFY2(corner.lightness() < 64, qPrintable(corner.name()));

    QCOMPARE(restored.background, light.background);
    QCOMPARE(restored.title, light.title);
    QCOMPARE(restored.legend, light.legend);
    QCOMPARE(restored.tick_labels, light.tick_labels);
    QCOMPARE(restored.series, light.series);
}

// What a screen reader gets asking for a field's selection (AT-SPI
// GetNSelections, then GetSelection for each): the one selection there is,
// whichever way it was made, and an empty range at 0 for any other, as Qt's own
// interface answers. Qt's AT-SPI bridge passes the range on as it finds it.
void TestAccessibility::field_selection_data()
{
    QTest::addColumn<int>("selected_from"); // -1: nothing selected
    QTest::addColumn<int>("selected_length"); // negative: leftwards, as Shift+Left selects
    QTest::addColumn<int>("caret");           // where the caret stands when nothing is selected
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("nothing selected, caret at the start") << -1 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("nothing selected, caret in mid-text") << -1 << 0 << 3 << 0 << 0 << 0 << 0;
    QTest::newRow("nothing selected, caret at the end") << -1 << 0 << 6 << 0 << 0 << 0 << 0;
    QTest::newRow("a selection") << 1 << 3 << 0 << 0 << 1 << 1 << 4;
    QTest::newRow("a selection made leftwards") << 4 << -3 << 0 << 0 << 1 << 1 << 4;
    QTest::newRow("the whole text") << 0 << 6 << 0 << 0 << 1 << 0 << 6;
    QTest::newRow("selection 1 of a single one") << 1 << 3 << 0 << 1 << 1 << 0 << 0;
    QTest::newRow("selection -1") << 1 << 3 << 0 << -1 << 1 << 0 << 0;
    QTest::newRow("selection 1, nothing selected") << -1 << 0 << 3 << 1 << 0 << 0 << 0;
}

void TestAccessibility::field_selection()
{
    QFETCH(int, selected_from);
    QFETCH(int, selected_length);
    QFETCH(int, caret);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, end);
    QLineEdit field(u"12 345"_s);
    if (selected_from >= 0)
        field.setSelection(selected_from, selected_length);
    else
        field.setCursorPosition(caret);
    QAccessibleTextInterface* text = text_of(&field);
    QVERIFY(text);
    QCOMPARE(text->selectionCount(), count);
    // What the caller's variables hold before: an answer must overwrite both.
    int found_start = -5;
    int found_end = -5;
    text->selection(index, &found_start, &found_end);
    QCOMPARE(found_start, start);
    QCOMPARE(found_end, end);
}

void TestAccessibility::character_boxes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("scrolled"); // longer than the field: moving the caret scrolls it
    const QString long_text = u"1234567890"_s.repeated(4);
    QTest::newRow("caret at the start") << u"12 345"_s << 0 << false;
    QTest::newRow("caret in mid-text") << u"12 345"_s << 3 << false;
    QTest::newRow("caret at the end") << u"12 345"_s << 6 << false;
    QTest::newRow("caret after the decimal point") << u"0.01"_s << 2 << false;
    QTest::newRow("letters, signs and a unit") << u"Wij 1e-400 m³/s"_s << 7 << false;
    QTest::newRow("scrolled to its end") << long_text << 40 << true;
    QTest::newRow("scrolled to its middle") << long_text << 20 << true;
}

// A magnifier or a braille display asks for the box of each character (AT-SPI
// GetCharacterExtents): every character has one, one line high, edge to edge,
// where the character is drawn, wherever the caret is; the end of the text has
// a one-pixel box where the caret goes after the last character; nothing
// outside the text.
void TestAccessibility::character_boxes()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, scrolled);
    // The focus elsewhere: no caret drawn among the characters.
    QWidget host;
    auto* field = new QLineEdit(text, &host);
    field->setGeometry(10, 10, 120, 30);
    auto* other = new QPushButton(u"Calculer"_s, &host);
    other->setGeometry(10, 50, 120, 30);
    host.resize(140, 90);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    other->setFocus();
    field->setCursorPosition(caret);
    QAccessibleTextInterface* iface = text_of(field);
    QVERIFY(iface);
    const int length = int(text.size());
    QCOMPARE(iface->characterRect(-1), QRect());
    QCOMPARE(iface->characterRect(length + 1), QRect());

    // In the field's own coordinates, to compare with what it draws.
    QList<QRect> boxes;
    for (int offset = 0; offset <= length; ++offset) {
        const QRect box = iface->characterRect(offset);
        boxes << QRect(field->mapFromGlobal(box.topLeft()), box.size());
    }
    for (int offset = 0; offset <= length; ++offset) {
        const QRect& box = boxes[offset];
        QVERIFY2(!box.isEmpty(), qPrintable(QString::number(offset)));
        QCOMPARE(box.top(), boxes[0].top());
        QCOMPARE(box.height(), boxes[0].height());
        QVERIFY(box.height() >= field->fontMetrics().height());
        if (offset > 0)
            QCOMPARE(box.left(), boxes[offset - 1].right() + 1);
    }
    QCOMPARE(boxes[length].width(), 1);

    // Every column the text inks lies in a box, and each visible character
    // that is not a blank inks its own box.
    const QImage image = field->grab().toImage();
    const int scale = int(image.devicePixelRatio());
    const auto inked = [&](int x) {
        for (int y = boxes[0].top(); y <= boxes[0].bottom(); ++y) {
            if (image.pixelColor(x * scale, y * scale).lightness() < 128)
                return true;
        }
        return false;
    };
    const int text_left = boxes[0].left();
    // Inside the frame, with the field's margin.
    const int first_column = std::max(text_left, 2);
    const int last_column = std::min(boxes[length].left(), field->width() - 3);
    for (int x = first_column; x < last_column; ++x) {
        if (!inked(x))
            continue;
        const bool in_a_box =
            std::ranges::any_of(boxes.first(length), [x](const QRect& box) { return box.left() <= x && x <= box.right(); });
        QVERIFY2(in_a_box, qPrintable(u"ink at x = %1 outside every box"_s.arg(x)));
    }
    for (int offset = 0; offset < length; ++offset) {
        const QRect& box = boxes[offset];
        if (text.at(offset).isSpace() || box.left() < first_column || box.right() >= last_column)
            continue;
        bool has_ink = false;
        for (int x = box.left(); x <= box.right() && !has_ink; ++x)
            has_ink = inked(x);
        QVERIFY2(has_ink, qPrintable(u"no ink in the box of %1 (offset %2)"_s.arg(text.at(offset)).arg(offset)));
    }

    // Where the field scrolls with the caret, the boxes move with the text;
    // elsewhere each box starts where the caret stands before its character
    // (the middle of the caret's rectangle), and no box moves when it does.
    if (scrolled)
        return;
    for (int offset = 0; offset <= length; ++offset) {
        field->setCursorPosition(offset);
        const QRect place = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QCOMPARE(boxes[offset].left(), place.x() + place.width() / 2);
        for (int other_offset = 0; other_offset <= length; ++other_offset) {
            const QRect box = iface->characterRect(other_offset);
            QCOMPARE(QRect(field->mapFromGlobal(box.topLeft()), box.size()), boxes[other_offset]);
        }
    }
}

void TestAccessibility::list_actions_open_it_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("show menu") << QAccessibleActionInterface::showMenuAction();
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
}

// A screen reader opens a list through its actions (AT-SPI DoAction): both
// open its menu of choices, told as expanded.
void TestAccessibility::list_actions_open_it()
{
    QFETCH(QString, action);
    QWidget host;
    auto* list = new QComboBox(&host);
    list->addItems({u"Méthode Rationnelle"_s, u"Montana"_s});
    host.resize(200, 60);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(action));
    QVERIFY(!list->view()->isVisible());
    actions->doAction(action);
    QTRY_VERIFY(list->view()->isVisible());
    QVERIFY(iface->state().expanded);
    list->hidePopup();
    QTRY_VERIFY(!list->view()->isVisible());
    QVERIFY(!iface->state().expanded);
}

void TestAccessibility::list_text_parts_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("expected");
    // Of "Méthode Rationnelle", 19 characters.
    QTest::newRow("the whole choice") << 0 << 19 << u"Méthode Rationnelle"_s;
    QTest::newRow("its first word") << 0 << 7 << u"Méthode"_s;
    QTest::newRow("a part inside") << 2 << 5 << u"tho"_s;
    QTest::newRow("from the blank on") << 7 << 19 << u" Rationnelle"_s;
    QTest::newRow("its last character") << 18 << 19 << u"e"_s;
    QTest::newRow("past its end") << 8 << 40 << u"Rationnelle"_s;
    QTest::newRow("an empty range") << 5 << 5 << QString();
    QTest::newRow("a reversed range") << 7 << 2 << QString();
}

// The parts of a list's choice a screen reader asks for (AT-SPI GetText).
void TestAccessibility::list_text_parts()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, expected);
    QComboBox list;
    list.addItems({u"Montana"_s, u"Méthode Rationnelle"_s});
    list.setCurrentIndex(1);
    QAccessibleTextInterface* text = text_of(&list);
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 19);
    QCOMPARE(text->text(start, end), expected);
}

void TestAccessibility::list_text_at_the_caret_data()
{
    QTest::addColumn<int>("question"); // Question
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int at = int(Question::At);
    QTest::newRow("the character") << at << kChar << u"M"_s << 0 << 1;
    QTest::newRow("the word") << at << kWord << u"Méthode"_s << 0 << 7;
    QTest::newRow("the line") << at << kLine << u"Méthode Rationnelle"_s << 0 << 19;
    QTest::newRow("the character after") << int(Question::After) << kChar << u"é"_s << 1 << 2;
    QTest::newRow("the word after") << int(Question::After) << kWord << u" "_s << 7 << 8;
    QTest::newRow("nothing before") << int(Question::Before) << kChar << QString() << -1 << -1;
}

// A list's caret stands at the start of its choice: the text at the caret
// (offset -2) is read from there.
void TestAccessibility::list_text_at_the_caret()
{
    QFETCH(int, question);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(QString, expected);
    QFETCH(int, start);
    QFETCH(int, end);
    QComboBox list;
    list.addItems({u"Méthode Rationnelle"_s, u"Montana"_s});
    QAccessibleTextInterface* text = text_of(&list);
    QVERIFY(text);
    QCOMPARE(text->cursorPosition(), 0);
    int found_start = -5;
    int found_end = -5;
    QCOMPARE(ask(text, Question(question), -2, type, &found_start, &found_end), expected);
    QCOMPARE(found_start, start);
    QCOMPARE(found_end, end);
}

// A list's choice is read, not edited: no character lies at any point (AT-SPI
// GetOffsetAtPoint's -1), nothing is selected, and the one range asked for
// anyway is empty at 0.
void TestAccessibility::list_has_no_caret_place_nor_selection()
{
    QWidget host;
    auto* list = new QComboBox(&host);
    list->addItems({u"Méthode Rationnelle"_s, u"Montana"_s});
    list->setGeometry(10, 10, 180, 30);
    host.resize(200, 50);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QAccessibleTextInterface* text = text_of(list);
    QVERIFY(text);
    for (const QPoint& at : {list->rect().center(), QPoint(12, 15), QPoint(-50, -50)})
        QCOMPARE(text->offsetAtPoint(list->mapToGlobal(at)), -1);
    QCOMPARE(text->selectionCount(), 0);
    int start = -5;
    int end = -5;
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 0);
}

// Where Qt has no announcements, the window speaks through a hidden label,
// which a screen reader must see as a notification on screen (showing), or it
// may drop what the label says.
void TestAccessibility::announcer_stays_on_screen()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt announces without a label");
#else
    QWidget window;
    QLabel* announcer = velmora::gui::make_announcer(&window);
    QVERIFY(announcer);
    window.resize(300, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    velmora::gui::announce(&window, u"Diamètre recommandé: 300 mm"_s);
    QTRY_COMPARE(spoken.count(), 1);
    QVERIFY(!announcer->isVisible());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), u"Diamètre recommandé: 300 mm"_s);
    const QAccessible::State state = iface->state();
    QVERIFY(!state.invisible);
    QVERIFY(!state.offscreen);
#endif
}

VELMORA_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
