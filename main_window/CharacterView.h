#pragma once

#include "CharacterTable.h"
#include "Recovery.h"
#include "RegionIndex.h"
#include "SaveFlow.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <functional>
#include <span>
#include <vector>

class CharacterTabBar;
class LimitedLineEdit;
class QGridLayout;
class QLabel;
class StateDocument;

// The main window's character view: a tab for each of the seven characters, the
// selected one's portrait and name, and the fifteen statistic boxes of the field table
// (CharacterFields), with the character table they are filled from and store into. It
// keeps the table as it was last read from or written to the state (its baseline), so
// that it knows what the user changed.
//
// Its texts are the main window's: they keep the translation context "MainForm".
class CharacterView final : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(MainForm)

public:
    // window is the main window: its objectName names the view's steps in the history,
    // it parents the view's messages and holds its keys (Ctrl+Tab and the rest).
    // valuesChanged is called whenever the table or the boxes may hold other unsaved
    // values than before.
    CharacterView(StateDocument &document, QWidget &window, std::function<void()> valuesChanged,
                  QWidget *parent);

    const CharacterTable &table() const { return m_table; }
    // False while the boxes are being filled, so that a fill is not stored.
    bool allowStore() const { return m_allowStore; }

    // Shows table as newly read: character 1 under its own tab.
    void showRead(const CharacterTable &table);
    // Shows table as the state now holds it, for the character selected.
    void showStored(const CharacterTable &table);
    // Every box shows the value stored ("2.5" becomes "2").
    void showStoredValues();
    // Nothing open: the boxes show no number.
    void clear();
    // Whether the tabs and boxes can be used: only while a state is open.
    void setStateOpen(bool open);

    // True while the table holds values the user changed and did not save, or a box
    // holds text that stands for no value and so was never stored.
    bool hasUnsavedValues() const;
    // What File, Save would write: the fields of characterPassFields() that changed,
    // and the values last read there.
    std::vector<FieldChange> changes() const;
    std::vector<int> baselineValues() const;
    // The main window's name for each field of characterPassFields(), as every list of
    // values names it.
    static std::vector<NamedField> fieldNames();
    // The values File, Save would write, as the recovery file keeps them.
    Recovery::Window unsavedValues() const;
    // Puts kept values into the boxes as unsaved values, each a step of the history;
    // returns how many it put.
    size_t putValues(std::span<const Recovery::Value> values);

    // The first statistic box whose text stands for no value: at a save that finds one
    // nothing is written, the message names it and it takes the focus. True when there
    // is one.
    bool refuseInvalidBox();
    // Copies one statistic box, chosen by its field key, into the record of character
    // characterNumber (1 to 7).
    void storeStatistic(quint8 characterNumber, const QString &fieldKey);
    // Shows a step of the history in the named box of character context's tab.
    void showChange(const QString &control, int context, const QVariant &state);
    // Shows the box of field (of characterPassFields()) under its character's tab.
    void focusField(const FieldAt &field);

private:
    void createTabs();
    void createBoxes();
    void createPortraits(QGridLayout *hpMpLayout);
    // Each box under its label, where the field table places it.
    void placeBoxes(const std::array<QGridLayout *, 4> &groupLayouts);
    void setFocusOrder();
    void createCharacterKeys();
    void stepCharacter(int by);
    void showSelectedCharacter();
    void fillBoxes(int characterNumber);
    void onStatisticChanged(int field);
    // Fields shown here that the user did not change show what another window's pass found.
    void followDocument();

    StateDocument &m_document;
    QWidget &m_window;
    std::function<void()> m_valuesChanged;
    CharacterTable m_table;
    CharacterTable m_baseline; // the table as it was last read from or written to the state
    bool m_allowStore = false;

    QWidget *m_characterPanel = nullptr;
    CharacterTabBar *m_characterTabs = nullptr;
    std::array<QLabel *, Region::CharacterCount> m_characterPictures{};
    std::array<QLabel *, Region::CharacterCount> m_characterNames{};
    std::array<LimitedLineEdit *, CharacterFieldCount> m_boxes{};
    std::array<QString, CharacterFieldCount> m_shownTexts; // each box's text at its last change
};
