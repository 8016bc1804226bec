// The configuration validator on real controls of a dialog and a settings
// file: the dialog's data transfer shows each key and writes it back.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/fileconf.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

#include "framework/configvalidator.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// The position of a text is what the tests expect as its selection: Red 0, Green 1, Blue 2.
const wxString kChoices[] = {wxT("Red"), wxT("Green"), wxT("Blue")};

// Holds a settings file in a temporary directory and a dialog that is never shown; the tests add
// controls to it and run their validators against the file.
class ConfigValidatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_config.reset(new wxFileConfig(wxEmptyString, wxEmptyString, m_dir.File(wxT("settings.cnf")), wxEmptyString,
                                        wxCONFIG_USE_LOCAL_FILE));
        m_dialog = new wxDialog(nullptr, wxID_ANY, wxT("Settings"));
    }
    void TearDown() override
    {
        // Destroying a dialog only queues it for deletion. The idle pass below deletes it with its
        // controls and validators, while the configuration they point to still exists.
        m_dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
    template <class T>
    T* Bind(T* control, const wxString& key, int type, long reference = 0)
    {
        // SetValidator stores a clone, so the temporary may go. The clone still refers to the
        // fixture's configuration, which therefore has to outlive the control.
        control->SetValidator(wxConfigValidator(key, type, reference, m_config.get()));
        return control;
    }
    // These two run one control's validator directly, without the dialog's walk over all its
    // children, and hand back its own success flag.
    bool ToWindow(wxWindow* control) { return control->GetValidator()->TransferToWindow(); }
    bool FromWindow(wxWindow* control) { return control->GetValidator()->TransferFromWindow(); }

    // Declared before the configuration and so destroyed after it: the file object can still write
    // its settings when it goes.
    TempDir m_dir;
    std::unique_ptr<wxFileConfig> m_config;
    wxDialog* m_dialog = nullptr;
};
}  // namespace

TEST_F(ConfigValidatorTest, EachKindTakesTheTypesItCanShow)
{
    // Which of the types 1, 2, 3 and 5 each kind takes.
    struct Row
    {
        const char* kind;
        std::function<wxWindow*(wxWindow*)> make;
        // Indexed like the types array below: long, string, bool, radio. The combo box's true,
        // true, false, false means that it takes numbers and texts but neither of the other two.
        bool types[4];
    };
    const Row rows[] = {
        {"check box", [](wxWindow* p) { return new wxCheckBox(p, wxID_ANY, wxT("c")); }, {false, false, true, true}},
        {"radio button", [](wxWindow* p) { return new wxRadioButton(p, wxID_ANY, wxT("r"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP); }, {false, false, true, true}},
        {"gauge", [](wxWindow* p) { return new wxGauge(p, wxID_ANY, 100); }, {true, false, false, false}},
        {"radio box", [](wxWindow* p) { return new wxRadioBox(p, wxID_ANY, wxT("b"), wxDefaultPosition, wxDefaultSize, 3, kChoices); }, {true, false, false, false}},
        {"scroll bar", [](wxWindow* p) { return new wxScrollBar(p, wxID_ANY); }, {true, false, false, false}},
        {"spin control", [](wxWindow* p) { return new wxSpinCtrl(p, wxID_ANY); }, {true, false, false, false}},
        {"spin button", [](wxWindow* p) { return new wxSpinButton(p, wxID_ANY); }, {true, false, false, false}},
        {"slider", [](wxWindow* p) { return new wxSlider(p, wxID_ANY, 5, 0, 10); }, {true, false, false, false}},
        {"button", [](wxWindow* p) { return new wxButton(p, wxID_ANY, wxT("b")); }, {false, true, false, false}},
        {"bitmap button", [](wxWindow* p) { return new wxBitmapButton(p, wxID_ANY, wxBitmap(8, 8)); }, {false, true, false, false}},
        {"combo box", [](wxWindow* p) { return new wxComboBox(p, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 3, kChoices); }, {true, true, false, false}},
        {"choice", [](wxWindow* p) { return new wxChoice(p, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, kChoices); }, {true, true, false, false}},
        {"static text", [](wxWindow* p) { return new wxStaticText(p, wxID_ANY, wxT("s")); }, {false, true, false, false}},
        {"text field", [](wxWindow* p) { return new wxTextCtrl(p, wxID_ANY); }, {true, true, false, false}},
        {"list box", [](wxWindow* p) { return new wxListBox(p, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, kChoices); }, {false, false, false, false}},
    };
    const int types[] = {wxCONFIG_VALIDATOR_LONG, wxCONFIG_VALIDATOR_STRING, wxCONFIG_VALIDATOR_BOOL,
                         wxCONFIG_VALIDATOR_RADIO};
    for (const Row& row : rows)
    {
        // A fresh control for each pair of kind and type. All of them use one key, so a value
        // written by one may be read by a later one; only the success flags are checked, not the
        // values.
        for (int t = 0; t < 4; ++t)
        {
            SCOPED_TRACE(testing::Message() << row.kind << " type " << types[t]);
            wxWindow* control = Bind(row.make(m_dialog), wxT("Kinds/key"), types[t]);
            EXPECT_EQ(row.types[t], ToWindow(control));
            EXPECT_EQ(row.types[t], FromWindow(control));
            // A child window is deleted at once by Destroy, unlike the dialog, so controls do not
            // pile up.
            control->Destroy();
        }
        // Types outside the table move nothing.
        for (int other : {0, 4})
        {
            wxWindow* control = Bind(row.make(m_dialog), wxT("Kinds/key"), other);
            EXPECT_FALSE(ToWindow(control)) << row.kind;
            EXPECT_FALSE(FromWindow(control)) << row.kind;
            control->Destroy();
        }
    }
}

TEST_F(ConfigValidatorTest, TheDialogsTransferShowsAndWritesTheKeys)
{
    auto* check = Bind(new wxCheckBox(m_dialog, wxID_ANY, wxT("Auto-save")), wxT("General/AutoSave"),
                       wxCONFIG_VALIDATOR_BOOL);
    wxRadioButton* radios[3];
    // The three buttons share one key and differ by their reference, 0 to 2. The group style on
    // the first one makes them exclude each other.
    for (int i = 0; i < 3; ++i)
        radios[i] = Bind(new wxRadioButton(m_dialog, wxID_ANY, kChoices[i], wxDefaultPosition, wxDefaultSize,
                                           i == 0 ? wxRB_GROUP : 0),
                         wxT("View/Colour"), wxCONFIG_VALIDATOR_RADIO, i);
    auto* combo = Bind(new wxComboBox(m_dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 3, kChoices),
                       wxT("View/Combo"), wxCONFIG_VALIDATOR_STRING);
    auto* choice = Bind(new wxChoice(m_dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, kChoices),
                        wxT("View/Choice"), wxCONFIG_VALIDATOR_STRING);
    auto* number = Bind(new wxTextCtrl(m_dialog, wxID_ANY), wxT("View/Number"), wxCONFIG_VALIDATOR_LONG);
    auto* gauge = Bind(new wxGauge(m_dialog, wxID_ANY, 10), wxT("View/Gauge"), wxCONFIG_VALIDATOR_LONG);

    // Missing keys: off, the first radio button, the choice keeps its item.
    check->SetValue(true);
    // Set before the transfer to show that a missing key leaves it alone. The later write then
    // stores this item's text, Green, although no one picked it in between.
    choice->SetSelection(1);
    m_config->Write(wxT("View/Gauge"), 500L);   // beyond the gauge's range
    // The dialog runs the validators of its child controls. The stored 500 shows as 10, the
    // gauge's maximum, and the text field without a key shows 0.
    ASSERT_TRUE(m_dialog->TransferDataToWindow());
    EXPECT_FALSE(check->GetValue());
    EXPECT_TRUE(radios[0]->GetValue());
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(number->GetValue(), wxT("0"));
    EXPECT_EQ(gauge->GetValue(), 10);

    // The user's changes go to the keys.
    check->SetValue(true);
    // Turning on the third button stores its reference, 2, under the shared key.
    radios[2]->SetValue(true);
    // Leading blanks are skipped and reading stops at the first letter, so 42 is stored.
    number->SetValue(wxT("  42abc"));
    ASSERT_TRUE(m_dialog->TransferDataFromWindow());
    EXPECT_TRUE(m_config->ReadBool(wxT("General/AutoSave"), false));
    // The default of -1 differs from every expected value, so a key that was not written cannot
    // pass.
    EXPECT_EQ(m_config->ReadLong(wxT("View/Colour"), -1), 2);
    EXPECT_EQ(m_config->ReadLong(wxT("View/Number"), -1), 42);
    EXPECT_EQ(m_config->Read(wxT("View/Choice"), wxT("?")), wxT("Green"));
    number->SetValue(wxT("letters"));
    // Text without a number is not an error: the transfer succeeds and stores 0 over the earlier
    // 42.
    ASSERT_TRUE(FromWindow(number));
    EXPECT_EQ(m_config->ReadLong(wxT("View/Number"), -1), 0);

    // Texts: a combo box shows one it does not hold and selects an item in
    // another case; a choice keeps its selection for an unknown text.
    m_config->Write(wxT("View/Combo"), wxT("Purple"));
    // Item 1 is still selected here. No item matches purple in any case, so it stays selected.
    m_config->Write(wxT("View/Choice"), wxT("purple"));
    ASSERT_TRUE(ToWindow(combo));
    ASSERT_TRUE(ToWindow(choice));
    EXPECT_EQ(combo->GetValue(), wxT("Purple"));
    EXPECT_EQ(choice->GetSelection(), 1);
    // Matching ignores case: bLUE selects item 2 in the combo box and RED item 0 in the choice.
    m_config->Write(wxT("View/Combo"), wxT("bLUE"));
    m_config->Write(wxT("View/Choice"), wxT("RED"));
    ASSERT_TRUE(ToWindow(combo));
    ASSERT_TRUE(ToWindow(choice));
    EXPECT_EQ(combo->GetSelection(), 2);
    EXPECT_EQ(choice->GetSelection(), 0);
    // The colour key still holds 2, so only the button with that reference may be on after the
    // whole dialog is filled again.
    ASSERT_TRUE(m_dialog->TransferDataToWindow());
    EXPECT_TRUE(radios[2]->GetValue());
    EXPECT_FALSE(radios[0]->GetValue());
}
