// The element property editor over a button of a saved design: the rows it
// groups and colours, how an edited row becomes one undoable step, and
// what it keeps of properties the element's class does not define.
#include <gtest/gtest.h>

#include <wx/toolbar.h>

#include <wx/cmdproc.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/sstream.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

#include "base/text/markup.h"
#include "editor/editorservices.h"
#include "editor/elementpropertyeditor.h"
#include "elements/controls/buttonproxy.h"
#include "framework/notes/imagenote.h"
#include "editor/pathchoice.h"
#include "support/designfixture.h"
#include "support/uisupport.h"
#include "support/xinput.h"
#include "support/managersupport.h"

namespace
{
// The design module's settings as the editor reads them.
class SettingsServices : public wbEditorServices
{
public:
    wbEditorWindowSettings* GetWindowSettings() override { return &settings; }
    wbEditorWindowSettings settings;
};

// A button that derives its tooltip from its label through the undoable
// setter, as elements keep dependent properties in step.
class TooltipFollowingButton : public wbButtonProxy
{
public:
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override
    {
        const wbPropertyChange result = wbButtonProxy::OnPropertyChanged(property, previous, interactive);
        if (interactive && property->GetName() == wxT("Label"))
            SetPropertyString(wxT("Tooltip text"), wxT("Press ") + property->GetValueAsString(), true);
        return result;
    }
};

// Forwards the model's undoable setter changes to the shown editor, as the
// designer's element views do.
class EditorModelServices : public fwtest::DesignProjectServices
{
public:
    bool ApplyUndoablePropertyChange(wbProxy* element, wbProperty* property, const wxVariant& value) override
    {
        return editor && editor->ApplySetterChange(element, property, value);
    }
    wbPropertyEditor* editor = nullptr;
};

class ElementPropertyEditorTest : public fwtest::DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        wxStringInputStream empty(wxEmptyString);
        m_manager->SetConfig(new wxFileConfig(empty));
        wbSetEditorServices(&m_editorServices);
        m_project = MakeProject();
        AddTopLevel(m_project, wxT("MyDialog"));
        m_sizer = AddElement(m_top, wxT("wbBoxSizerProxy"));
        m_button = AddElement(m_sizer, wxT("wbButtonProxy"));
        m_frame = std::make_unique<fwtest::TestFrame>(fwtest::NewManagedFrame(m_manager, wxSize(500, 700)));
    }
    void TearDown() override
    {
        m_frame.reset();
        wbSetEditorServices(nullptr);
        DesignProjectTest::TearDown();
    }

    wbPropertyEditor* Show(bool tabbed, wbProxy* element = nullptr)
    {
        m_manager->WriteConfigBool(wxT("General/UseTabbedPropertyEditor"), tabbed);
        m_editor = new wbPropertyEditor(m_frame->frame, wxID_ANY, wxDefaultPosition, wxSize(400, 600));
        m_editor->ShowProperties(element ? element : m_button);
        return m_editor;
    }

    wxPGProperty* Row(const wxString& label)
    {
        wxPropertyGridInterface* rows = m_editor->GetGridManager();
        if (!rows)
            rows = m_editor->GetGrid();
        return rows->GetPropertyByName(label);
    }

    // A value set in the row as the user would: the grid sends its changed
    // event; the panel applies it when idle.
    void ChangeRow(const wxString& label, const wxVariant& value)
    {
        wxPGProperty* row = Row(label);
        ASSERT_TRUE(row) << label;
        row->GetGrid()->ChangePropertyValue(row, value);
        wxIdleEvent idle;
        m_editor->GetEventHandler()->ProcessEvent(idle);
    }

    wxCommandProcessor* History() { return m_top->GetHistory(); }

    SettingsServices m_editorServices;
    pmProject* m_project = nullptr;
    wbProxy* m_sizer = nullptr;
    wbProxy* m_button = nullptr;
    std::unique_ptr<fwtest::TestFrame> m_frame;
    wbPropertyEditor* m_editor = nullptr;
};

std::vector<wxString> TopLevelLabels(wxPropertyGrid* grid)
{
    std::vector<wxString> labels;
    for (unsigned i = 0; i < grid->GetRoot()->GetChildCount(); ++i)
        labels.push_back(grid->GetRoot()->Item(i)->GetLabel());
    return labels;
}

TEST_F(ElementPropertyEditorTest, PlainModeGroupsRowsUnderTheFixedCategoriesThenTheElementsOwn)
{
    auto* help = new wbProperty(wxT("Where the help is."), wxVariant(wxT("intro"), wxT("Help topic")));
    help->SetCategory(wxT("Help"));
    m_button->GetProperties().AddProperty(help);
    Show(false);

    const std::vector<wxString> expected = {wxT("Basic"), wxT("Class and Files"), wxT("Styles"), wxT("Size"),
                                            wxT("Data Transfer"), wxT("AUI"), wxT("Help")};
    EXPECT_EQ(TopLevelLabels(m_editor->GetGrid()), expected);
    EXPECT_EQ(m_editor->GetTitleCtrl()->GetValue(), wxT("wxButton: ID_BUTTON"));

    // One "Size" row holds the properties of both "Size" and "Sizer".
    wxPGProperty* width = Row(wxT("Width"));
    wxPGProperty* border = Row(wxT("Border"));
    ASSERT_TRUE(width && border);
    EXPECT_EQ(width->GetParent(), border->GetParent());
    EXPECT_EQ(width->GetParent()->GetLabel(), wxT("Size"));
    EXPECT_EQ(Row(wxT("Help topic"))->GetParent()->GetLabel(), wxT("Help"));
}

TEST_F(ElementPropertyEditorTest, TabbedModeHasItsPagesAndKeepsTheCurrentOne)
{
    Show(true);
    wxPropertyGridManager* manager = m_editor->GetGridManager();
    ASSERT_TRUE(manager);
    std::vector<wxString> pages;
    for (size_t i = 0; i < manager->GetPageCount(); ++i)
        pages.push_back(manager->GetPageName(i));
    const std::vector<wxString> expected = {wxT("Main"),  wxT("Class"), wxT("Styles"),       wxT("Size"),
                                            wxT("Sizer"), wxT("AUI"),   wxT("Data Transfer")};
    EXPECT_EQ(pages, expected);
    // "Basic" names no page: its rows are on "Main".
    ASSERT_TRUE(Row(wxT("Label")));
    EXPECT_EQ(manager->GetPageByState(Row(wxT("Label"))->GetParentState()), 0);

    manager->SelectPage(3);
    m_editor->ShowProperties(m_sizer);
    EXPECT_EQ(manager->GetSelectedPage(), 3);

    // Each page's tab has a picture of its own.
    wxToolBar* tabs = manager->GetToolBar();
    ASSERT_TRUE(tabs);
    std::vector<std::string> pictures;
    for (size_t i = 0; i < tabs->GetToolsCount(); ++i)
    {
        const wxToolBarToolBase* tool = tabs->GetToolByPos(int(i));
        if (!tool || tool->IsSeparator() || !tool->GetNormalBitmap().IsOk())
            continue;
        const wxImage image = tool->GetNormalBitmap().ConvertToImage();
        pictures.emplace_back(reinterpret_cast<const char*>(image.GetData()),
                              size_t(image.GetWidth() * image.GetHeight() * 3));
    }
    ASSERT_GE(pictures.size(), expected.size());
    // The element tool bar's tools name themselves, for the menu of those
    // that do not fit.
    auto* tools = wxDynamicCast(m_editor->FindWindow(wxT("PropertyEditorToolBar")), wxToolBar);
    ASSERT_TRUE(tools);
    for (size_t i = 0; i < tools->GetToolsCount(); ++i)
    {
        const wxToolBarToolBase* tool = tools->GetToolByPos(int(i));
        if (tool && !tool->IsSeparator()) {
            EXPECT_FALSE(tool->GetLabel().empty()) << tool->GetId();
        }
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
}

// Each page fits its labels, but its values keep at least half of the
// grid: the sizer page's long flag names must not squeeze the values to
// a few letters.
TEST_F(ElementPropertyEditorTest, EveryTabbedPageLeavesItsValuesHalfTheWidth)
{
    m_frame->frame->Show();
    Show(true);
    wxPropertyGridManager* manager = m_editor->GetGridManager();
    ASSERT_TRUE(manager);
    // As narrow as a pane beside the design often is.
    m_editor->SetSize(300, 600);
    m_editor->ShowProperties(m_button);
    const int width = manager->GetGrid()->GetClientSize().x;
    ASSERT_GT(width, 100);
    for (size_t i = 0; i < manager->GetPageCount(); ++i)
    {
        SCOPED_TRACE(manager->GetPageName(i));
        EXPECT_LE(manager->GetPage(i)->GetSplitterPosition(), width / 2);
        EXPECT_GT(manager->GetPage(i)->GetSplitterPosition(), 0);
    }
}

TEST_F(ElementPropertyEditorTest, ColouredRowsAlternateWithinTheirCategory)
{
    for (const bool coloured : {true, false})
    {
        SCOPED_TRACE(coloured);
        m_manager->WriteConfigBool(wxT("General/ColourProperties"), coloured);
        Show(false);
        wxPGProperty* basic = m_editor->GetGrid()->GetRoot()->Item(0);
        ASSERT_GE(basic->GetChildCount(), 2u);
        const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        EXPECT_EQ(basic->Item(0)->GetCell(0).GetBgCol(), coloured ? wxColour(240, 240, 240) : window);
        EXPECT_EQ(basic->Item(1)->GetCell(0).GetBgCol(), window);
        m_editor->Destroy();
    }
}

// The description pane follows the grid's selected row, as a click of the
// pointer selects it and as the grid selects a row itself (the same row of
// the next element, a page's own selection when its tab is chosen): it
// names that row's property. A click on a category row leaves the text of
// the row chosen before; another page never shows the text of a row left
// behind. In both modes.
TEST_F(ElementPropertyEditorTest, TheDescriptionPaneFollowsTheSelectedRow)
{
    m_editorServices.settings.showDescriptionWindow = true;
    wbProxy* other = AddElement(m_sizer, wxT("wbButtonProxy"));
    const wxString labelHelp = m_button->GetProperties().FindProperty(wxT("Label"))->GetHelpText();
    const wxString idHelp = m_button->GetProperties().FindProperty(wxT("Id name"))->GetHelpText();
    ASSERT_FALSE(labelHelp.empty());
    ASSERT_FALSE(idHelp.empty());
    m_frame->frame->Show();
    for (const bool tabbed : {false, true})
    {
        SCOPED_TRACE(tabbed ? "tabbed" : "plain");
        Show(tabbed);
        m_frame->frame->Layout();
        wxPropertyGrid* grid = m_editor->GetGrid();
        ASSERT_TRUE(fwtest::RunEventsUntil([grid] { return grid->IsShownOnScreen(); }, 3000));
        auto page = [this] { return m_editor->GetDescription().GetPage(); };
        // A click of the pointer on the row's label.
        auto click = [&](wxPGProperty* row) {
            grid->EnsureVisible(row);
            const wxRect rect = grid->GetPropertyRect(row, row);
            const wxPoint at =
                grid->CalcScrolledPosition(wxPoint(grid->GetSplitterPosition() / 2, rect.y + rect.height / 2));
            return fwtest::XClick(grid, [grid, row] { return grid->GetSelection() == row; }, at);
        };
        ASSERT_TRUE(click(Row(wxT("Label"))));
        EXPECT_TRUE(page().Contains(labelHelp)) << page();
        ASSERT_TRUE(click(Row(wxT("Id name"))));
        EXPECT_TRUE(page().Contains(idHelp)) << page();
        EXPECT_FALSE(page().Contains(labelHelp)) << page();

        // The next element shows with its own "Id name" row selected.
        m_editor->ShowProperties(other);
        ASSERT_EQ(grid->GetSelection(), Row(wxT("Id name")));
        EXPECT_TRUE(page().Contains(idHelp)) << page();

        if (tabbed)
        {
            // Another page's tab: that page has no row selected yet.
            wxPropertyGridManager* pages = m_editor->GetGridManager();
            pages->SelectPage(2);
            wxPropertyGridEvent changed(wxEVT_PG_PAGE_CHANGED, pages->GetId());
            changed.SetEventObject(pages);
            pages->GetEventHandler()->ProcessEvent(changed);
            EXPECT_FALSE(page().Contains(idHelp)) << page();
        }
        else
        {
            // A category row is no property: the row chosen before is
            // still described.
            wxPGProperty* category = Row(wxT("Id name"))->GetParent();
            ASSERT_TRUE(category->IsCategory());
            ASSERT_TRUE(click(category));
            EXPECT_TRUE(page().Contains(idHelp)) << page();
        }
        m_editor->Destroy();
    }
}

TEST_F(ElementPropertyEditorTest, TheDescriptionPaneComesAndGoesAboveTheGrid)
{
    m_editorServices.settings.propertyEditorSplitterSize = 150;
    Show(false);
    wxSplitterWindow* splitter = m_editor->GetSplitter();
    EXPECT_FALSE(splitter->IsSplit());
    for (int twice = 0; twice < 2; ++twice)
        m_editor->ShowDescriptionPane(true);
    ASSERT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetWindow1(), static_cast<wxWindow*>(m_editor->GetDescription().GetWindow()));
    EXPECT_EQ(splitter->GetWindow2(), static_cast<wxWindow*>(m_editor->GetGrid()));
    EXPECT_EQ(splitter->GetSashPosition(), 150);
    m_editor->ShowDescriptionPane(false);
    EXPECT_FALSE(splitter->IsSplit());
}

TEST_F(ElementPropertyEditorTest, PropertiesTheClassDoesNotDefineAreHiddenAndSavedBack)
{
    auto* unknown = new wbProperty(wxT("Kept from a newer version"), wxVariant(wxT("keep me"), wxT("Future option")));
    unknown->SetDefinedByClass(false);
    m_button->GetProperties().AddProperty(unknown);
    for (const bool tabbed : {false, true})
    {
        Show(tabbed);
        EXPECT_FALSE(Row(wxT("Future option")));
        m_editor->Destroy();
    }
    ASSERT_TRUE(m_button->HasProperty(wxT("Future option")));
    EXPECT_NE(SaveBytes(m_project).find("keep me"), std::string::npos);
}

TEST_F(ElementPropertyEditorTest, AnEditedRowIsOneUndoableStepNamedByItsLabel)
{
    Show(true);
    const wxString before = m_button->GetPropertyString(wxT("Label"));
    ChangeRow(wxT("Label"), wxVariant(wxT("Press me")));
    EXPECT_EQ(m_button->GetPropertyString(wxT("Label")), wxT("Press me"));
    ASSERT_TRUE(History()->CanUndo());
    EXPECT_EQ(History()->GetUndoMenuLabel().BeforeFirst('\t'), wxT("&Undo Change Label"));

    History()->Undo();
    m_editor->UpdateAllProperties(true);
    EXPECT_EQ(m_button->GetPropertyString(wxT("Label")), before);
    EXPECT_EQ(Row(wxT("Label"))->GetValueAsString(), before);
}

TEST_F(ElementPropertyEditorTest, CommitEditAppliesTheTextBeingTyped)
{
    Show(false);
    ASSERT_TRUE(m_editor->GetGrid()->SelectProperty(Row(wxT("Label")), false));
    auto* text = wxDynamicCast(m_editor->GetGrid()->GetEditorControl(), wxTextCtrl);
    ASSERT_TRUE(text);
    text->SetValue(wxT("Typed"));
    m_editor->CommitEdit();
    EXPECT_EQ(m_button->GetPropertyString(wxT("Label")), wxT("Typed"));
}

TEST_F(ElementPropertyEditorTest, AnExclusiveGroupChangeIsOneStepThatRestoresBothMembers)
{
    for (const wxChar* name : {wxT("First choice"), wxT("Second choice")})
        m_button->GetProperties().AddProperty(
            new wbProperty(wxEmptyString, wxVariant(false, name), wxT("bool"), wxEmptyString, wxT("Choice")));
    m_button->GetProperties().SetPropertyBool(wxT("First choice"), true);
    Show(false);
    const size_t steps = History()->GetCommands().size();

    ChangeRow(wxT("Second choice"), wxVariant(true));
    EXPECT_TRUE(m_button->GetPropertyBool(wxT("Second choice")));
    EXPECT_FALSE(m_button->GetPropertyBool(wxT("First choice")));
    EXPECT_FALSE(Row(wxT("First choice"))->GetValue().GetBool());
    EXPECT_EQ(History()->GetCommands().size(), steps + 1);

    History()->Undo();
    EXPECT_TRUE(m_button->GetPropertyBool(wxT("First choice")));
    EXPECT_FALSE(m_button->GetPropertyBool(wxT("Second choice")));
}

TEST_F(ElementPropertyEditorTest, ARefusedValueLeavesNoStepAndTheRowShowsTheOldValue)
{
    Show(false);
    const long before = m_button->GetPropertyLong(wxT("Stretch factor"));
    const size_t steps = History()->GetCommands().size();
    fwtest::ScriptedAnswerer answers({wxOK}, wxOK);
    ChangeRow(wxT("Stretch factor"), wxVariant(-5L));
    EXPECT_EQ(m_button->GetPropertyLong(wxT("Stretch factor")), before);
    EXPECT_EQ(Row(wxT("Stretch factor"))->GetValue().GetLong(), before);
    EXPECT_EQ(History()->GetCommands().size(), steps);
}

TEST_F(ElementPropertyEditorTest, AFileChosenWithTheRowsButtonIsStoredRelativeToTheProject)
{
    m_button->GetProperties().AddProperty(
        new wbProperty(wxT("A file."), wxVariant(wxEmptyString, wxT("Help file")), wxT("filename")));
    Show(false);
    ASSERT_TRUE(m_editor->GetGrid()->SelectProperty(Row(wxT("Help file")), false));
    fwtest::PathChoice choice(m_project->GetDataFolder() + wxT("/res/help.html"));
    wxCommandEvent click(wxEVT_BUTTON, wxID_ANY);
    m_editor->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(choice.offeredMessage, wxT("Choose a filename"));
    EXPECT_EQ(m_button->GetPropertyString(wxT("Help file")), wxT("res/help.html"));
    EXPECT_EQ(Row(wxT("Help file"))->GetValueAsString(), wxT("res/help.html"));
    EXPECT_TRUE(History()->GetUndoMenuLabel().StartsWith(wxT("&Undo Change Help file")));
}

TEST_F(ElementPropertyEditorTest, AnIdentifierRowListsTheDesignsAndTheStandardNamesSortedOnce)
{
    Show(false);
    wxPGProperty* row = Row(wxT("Id name"));
    ASSERT_TRUE(row);
    EXPECT_TRUE(wxDynamicCast(row, wxEditEnumProperty));
    const wxArrayString names = row->GetChoices().GetLabels();
    for (const wxString& name : {wxString(wxT("ID_BUTTON")), Root()->GetPropertyString(wxT("Id name")),
                                 wxString(wxT("wxID_OK"))})
        EXPECT_NE(names.Index(name), wxNOT_FOUND) << name;
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(names[i - 1].compare(names[i]), 0) << names[i];
}

// The window switcher's way in: the keyboard goes to the grid of the
// current page. A text written into a row is applied as typed.
TEST_F(ElementPropertyEditorTest, TheGridTakesTheFocusAndRowsTakeTexts)
{
    Show(true);
    m_frame->frame->Show();
    m_editor->FocusGrid();
    EXPECT_TRUE(fwtest::RunEventsUntil([&] { return wxWindow::FindFocus() == m_editor->GetGrid(); }, 5000));

    wbProperty* label = m_button->GetProperties().FindProperty(wxT("Label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(wbPropertyEditor::GetRowName(label), label->GetLabel());
    m_editor->SetRowText(label, wxT("Typed"));
    EXPECT_EQ(Row(label->GetLabel())->GetValueAsString(), wxT("Typed"));
    m_editor->ApplyGridValue(label);
    EXPECT_EQ(m_button->GetPropertyString(wxT("Label")), wxT("Typed"));
    EXPECT_TRUE(History()->GetUndoMenuLabel().StartsWith(wxT("&Undo Change Label")));
}

// An image row offers the file names of the project's image documents,
// sorted, in the combo box the grid shows for it.
TEST_F(ElementPropertyEditorTest, AnImageRowListsTheProjectsImages)
{
    pmDocument* folder = m_project->GetRootDocument();
    for (const wxChar* file : {wxT("zebra.png"), wxT("arrow.xpm"), wxT("logo.jpg")})
    {
        auto* image = new pmImageNoteDocument(file);
        image->SetFilename(file);
        folder->AddChild(image);
    }
    m_button->GetProperties().AddProperty(
        new wbProperty(wxT("A picture."), wxVariant(wxT("logo.jpg"), wxT("Picture")), wxT("image")));
    Show(false);
    wxPGProperty* row = Row(wxT("Picture"));
    ASSERT_TRUE(row);
    EXPECT_EQ(wxJoin(row->GetChoices().GetLabels(), wxT(','), 0), wxT("arrow.xpm,logo.jpg,zebra.png"));

    m_frame->frame->Show();
    m_editor->GetParent()->Layout();
    ASSERT_TRUE(m_editor->GetGrid()->SelectProperty(row, true));
    auto* combo = dynamic_cast<wxItemContainer*>(m_editor->GetGrid()->GetEditorControl());
    ASSERT_TRUE(combo);
    EXPECT_EQ(wxJoin(combo->GetStrings(), wxT(','), 0), wxT("arrow.xpm,logo.jpg,zebra.png"));
    EXPECT_TRUE(m_editor->GetGrid()->GetEditorControlSecondary());
}

// A linked image note keeps its file's whole path; picked from the row's
// list it is stored as the row's chooser stores the same file, relative to
// the project's folder, so that the generated code has it too.
TEST_F(ElementPropertyEditorTest, ALinkedImagePickedFromTheListIsStoredAsTheChooserStoresIt)
{
    const wxString folder = m_project->GetDataFolder();
    const wxString beside = wxFileName(folder).GetPath() + wxT("/shared/far.png");
    const struct
    {
        wxString linked;   // the note's file
        wxString stored;   // the value the pick stores
    } cases[] = {
        {folder + wxT("/res/logo.png"), wxT("res/logo.png")},
        {beside, wxT("../shared/far.png")},
    };
    for (const auto& c : cases)
    {
        auto* image = new pmImageNoteDocument(wxT("Linked"));
        image->SetFilename(c.linked);
        m_project->GetRootDocument()->AddChild(image);
    }
    m_button->GetProperties().AddProperty(
        new wbProperty(wxT("A picture."), wxVariant(wxEmptyString, wxT("Picture")), wxT("image")));
    Show(false);
    wxPGProperty* row = Row(wxT("Picture"));
    ASSERT_TRUE(row);
    const wxArrayString labels = row->GetChoices().GetLabels();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.linked);
        EXPECT_NE(labels.Index(c.stored), wxNOT_FOUND) << wxJoin(labels, wxT(','), 0);
        ChangeRow(wxT("Picture"), wxVariant(c.stored));
        EXPECT_EQ(m_button->GetPropertyString(wxT("Picture")), c.stored);
    }
}

// A validator's variable row offers the variables of the control's class,
// a data-class member after the class's data source, in their order.
TEST_F(ElementPropertyEditorTest, AValidatorsVariableRowListsTheClassesVariables)
{
    wbProxy* text = AddElement(m_sizer, wxT("wbTextCtrlProxy"));
    ASSERT_TRUE(text);
    wxArrayString& variables = m_top->m_declarations.m_variables;
    variables.Add(JoinMemberVariableSpec(wxT("m_name"), wxT("wxString"), wxString(), wxString(), 0, false, wxString()));
    variables.Add(JoinMemberVariableSpec(wxT("m_age"), wxT("int"), wxString(), wxT("0"), 0, true, wxString()));
    Root()->SetPropertyString(wxT("Data source"), wxT("GetData()"));
    Show(false, text);
    wxPGProperty* row = Row(wxT("Data variable"));
    ASSERT_TRUE(row);
    EXPECT_EQ(wxJoin(row->GetChoices().GetLabels(), wxT(','), 0), wxT("m_name,GetData().m_age"));
}

TEST_F(ElementPropertyEditorTest, ANestedSetterChangeJoinsTheOuterStep)
{
    EditorModelServices services;
    wbSetModelServices(&services);
    auto* button = new TooltipFollowingButton;
    button->InitialiseElement(m_sizer);
    m_sizer->AddChild(button);
    GetElementDocument(m_sizer)->AddChild(m_top->CreateElementDocument(button));
    services.editor = Show(false, button);
    const wxString label = button->GetPropertyString(wxT("Label"));
    const size_t steps = History()->GetCommands().size();

    ChangeRow(wxT("Label"), wxVariant(wxT("OK")));
    EXPECT_EQ(button->GetPropertyString(wxT("Tooltip text")), wxT("Press OK"));
    EXPECT_EQ(History()->GetCommands().size(), steps + 1);

    // Undoing lets the element follow the restored label, as one step.
    History()->Undo();
    EXPECT_EQ(button->GetPropertyString(wxT("Tooltip text")), wxT("Press ") + label);
    EXPECT_TRUE(History()->CanRedo());
    History()->Redo();
    EXPECT_EQ(button->GetPropertyString(wxT("Tooltip text")), wxT("Press OK"));
    EXPECT_EQ(History()->GetCommands().size(), steps + 1);
    services.editor = nullptr;
    wbSetModelServices(&m_services);
}
}  // namespace
