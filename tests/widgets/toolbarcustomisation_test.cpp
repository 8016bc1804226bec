// Toolbar descriptions: filling real toolbars (separators never doubled,
// leading or trailing), tool pictures by size, and the settings keys.
#include <gtest/gtest.h>

#include "support/arraysupport.h"

#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/toolbarcustomisation.h"

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/toolbar.h>

using namespace fwtest;

namespace
{
// Toolbar entries are written in a short text notation, turned into a description, placed on real
// toolbars and read back in the same notation, so layouts compare as plain strings. Fill runs the
// pass that does the placing: BeginAdding, then NextItem until it ends, then Realize. The later
// tests work on the descriptions and their manager, including what reaches a config file and what
// comes back from it. Picture supplies the tool images, each a set holding one plain square of the
// given size.
wxMultiSizeBitmap Picture(int size)
{
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), 30, 90, 200);
    wxMultiSizeBitmap bitmaps;
    bitmaps.AddBitmap(wxBitmap(image));
    return bitmaps;
}

// Entries from a layout text: "|" between entries, "--" a separator, an
// upper-case letter an enabled tool, lower-case a disabled one, "#" a
// control. Tools have ids from 100 on in letter order; the control 200.
void AddEntries(wxToolBarCustomisationInfo& info, const wxString& layout)
{
    // For example, A|--|b gives tool 100 enabled, a separator, and tool 101 disabled. An entry
    // must not be empty, as its first character is read.
    for (const wxString& entry : wxSplit(layout, '|'))
    {
        if (entry == wxT("--"))
            info.AddSeparatorItem();
        else if (entry == wxT("#"))
            info.AddControlItem(200, wxT("Control"));
        else
        {
            // The id comes from the upper-case letter, so b and B are both 101. The comparison
            // with the original character then tells whether the tool is enabled.
            const wxChar letter = wxToupper(entry[0]);
            info.AddToolItem(100 + (letter - 'A'), wxString(letter), wxString(letter), Picture(16))
                ->SetEnabled(entry[0] == letter);
        }
    }
}

// Fills the toolbar as an owner does: tools from their entries, a button
// for the control.
template <class ToolBar> void Fill(wxToolBarCustomisationInfo& info, ToolBar* toolBar)
{
    // Must come before NextItem, which then moves to the first entry.
    info.BeginAdding(toolBar);
    while (info.NextItem())
    {
        // Separators have no branch here: the owner does nothing for them, and the description
        // places them itself.
        if (info.IsCurrentTool())
        {
            EXPECT_TRUE(info.AddToolToToolBar());
        }
        else if (info.IsCurrentControl())
        {
            // The button is created as a child of the toolbar, with the id of its control entry.
            EXPECT_TRUE(info.AddControlToToolBar(new wxButton(toolBar, 200, wxT("C"))));
        }
    }
    // Called once after the last entry, since the toolbar lays out its tools here.
    toolBar->Realize();
}

// What a toolbar holds, in the layout text's notation.
wxString Placed(wxToolBar* toolBar)
{
    wxArrayString parts;
    for (size_t i = 0; i < toolBar->GetToolsCount(); ++i)
    {
        const wxToolBarToolBase* tool = toolBar->GetToolByPos(int(i));
        // The kind is asked first, because an id can be turned into a letter for tools alone: 102
        // gives A + 2, which is C.
        parts.Add(tool->IsSeparator() ? wxString(wxT("--"))
                  : tool->IsControl() ? wxString(wxT("#"))
                                      : wxString(wxChar('A' + tool->GetId() - 100)));
    }
    // An empty toolbar gives an empty string, which is what the case with nothing but separators
    // expects.
    return wxJoin(parts, '|');
}

wxString Placed(wxAuiToolBar* toolBar)
{
    wxArrayString parts;
    for (size_t i = 0; i < toolBar->GetToolCount(); ++i)
    {
        wxAuiToolBarItem* item = toolBar->FindToolByIndex(int(i));
        // This toolbar's items are told apart differently: a control is recognised by the window
        // it holds.
        parts.Add(item->GetKind() == wxITEM_SEPARATOR ? wxString(wxT("--"))
                  : item->GetWindow()                 ? wxString(wxT("#"))
                                                      : wxString(wxChar('A' + item->GetId() - 100)));
    }
    return wxJoin(parts, '|');
}

// Separators count only between entries that are really placed. In the first case b is disabled,
// so the separators around it shrink to one between A and C. In the third nothing is placed before
// C, so its separator goes as well.
const struct
{
    const char* entries;
    const char* placed;
} kFillCases[] = {
    {"A|--|--|b|--|C", "A|--|C"},
    {"--|A|--", "A"},
    {"a|b|--|C|d", "C"},
    {"A|--|b|--|c|--|D", "A|--|D"},
    {"A|--|#|--|b", "A|--|#"},
    {"--|--", ""},
    {"A|B", "A|B"},
};
}  // namespace

// Fills a new toolbar of the kind from each case's entries.
template <class ToolBar> void CheckFillCases()
{
    TestFrame window(wxSize(600, 200));
    for (const auto& c : kFillCases)
    {
        // A new description for each case, so neither entries nor the state of a pass carry over.
        wxToolBarCustomisationInfo info(wxT("Test"));
        AddEntries(info, c.entries);
        auto* toolBar = new ToolBar(window.frame, wxID_ANY);
        // Set before filling, because tool pictures are chosen by the toolbar's size. It matches
        // the 16 pixel pictures of the entries.
        toolBar->SetToolBitmapSize(wxSize(16, 16));
        Fill(info, toolBar);
        EXPECT_EQ(wxString(c.placed), Placed(toolBar)) << c.entries;
        // Removed at once, so that toolbars do not pile up in the frame, which would otherwise
        // keep them until its end.
        toolBar->Destroy();
    }
}

TEST(ToolBarCustomisation, FillsToolbarsWithSingleSeparatorsBetweenPlacedEntries)
{
    // Both toolbar classes must give the same result from the same cases. Placed is overloaded so
    // that the template can read either back.
    CheckFillCases<wxToolBar>();
    CheckFillCases<wxAuiToolBar>();
}

TEST(ToolBarCustomisation, TakesTheToolPictureOfTheToolbarsSize)
{
    TestFrame window(wxSize(600, 200));
    wxToolBarCustomisationInfo info(wxT("Test"));
    info.AddToolItem(100, wxT("Large only"), wxT("A"), Picture(32));
    // A set without any picture, so adding this tool has to fail.
    info.AddToolItem(101, wxT("No picture"), wxT("B"), wxMultiSizeBitmap());
    info.AddSeparatorItem();
    info.AddToolItem(102, wxT("Exact"), wxT("C"), Picture(24));

    auto* toolBar = new wxToolBar(window.frame, wxID_ANY);
    // Between the two picture sizes: 32 has no exact match, 24 has one.
    toolBar->SetToolBitmapSize(wxSize(24, 24));
    info.BeginAdding(toolBar);
    std::vector<bool> added;
    // The list ends up with three results for four entries, which shows that NextItem does not
    // stop at the separator.
    while (info.NextItem())
        added.push_back(info.AddToolToToolBar());
    toolBar->Realize();

    // The picture that is missing costs only its own tool.
    EXPECT_EQ((std::vector<bool>{true, false, true}), added);
    // The separator is kept although the tool just before it failed, because A still stands on its
    // other side.
    EXPECT_EQ(wxT("A|--|C"), Placed(toolBar));
    // A picture of another size stands in when none of the toolbar's size exists.
    EXPECT_TRUE(toolBar->FindById(100)->GetNormalBitmap().IsOk());
    // Nothing is added outside a pass.
    wxToolBarCustomisationInfo idle(wxT("Idle"));
    // BeginAdding is deliberately not called, so there is no toolbar to add to.
    idle.AddToolItem(1, wxT("T"), wxT("T"), Picture(16));
    EXPECT_FALSE(idle.AddToolToToolBar());
}

TEST(ToolBarCustomisation, ShortHelpDefaultsToTheName)
{
    wxToolBarCustomisationInfo info(wxT("Test"));
    EXPECT_EQ(wxT("New project"),
              info.AddToolItem(1, wxT("New project"), wxT("New"), Picture(16))->GetShortHelp());
    // A short help that is given takes precedence over the name.
    EXPECT_EQ(wxT("Create"),
              info.AddToolItem(2, wxT("New"), wxT("New"), Picture(16), wxT("Create"))->GetShortHelp());
    EXPECT_EQ(wxT("Platform"), info.AddControlItem(3, wxT("Platform"))->GetShortHelp());
    wxToolBarCustomisationInfoItem* separator = info.AddSeparatorItem();
    // Separators share one fixed id and have no name, so neither can tell two of them apart.
    EXPECT_EQ(wxTOOLBAR_CUSTOMISATION_SEPARATOR_ID, separator->GetId());
    EXPECT_TRUE(separator->GetName().empty());
    EXPECT_EQ(wxITEM_CHECK, info.AddCheckToolItem(4, wxT("C"), wxT("C"), Picture(16))->GetToolKind());
    EXPECT_EQ(wxITEM_RADIO, info.AddRadioToolItem(5, wxT("R"), wxT("R"), Picture(16))->GetToolKind());

    // The index counts entries of every kind from 0: two tools come first, so the control is at 2.
    EXPECT_EQ(2, info.FindItemIndex(3));
    EXPECT_EQ(-1, info.FindItemIndex(99));
    // Names are matched with their case, so this spelling finds nothing.
    EXPECT_EQ(nullptr, info.FindItem(wxT("new project")));
    EXPECT_EQ(info.GetItem(0), info.FindItem(wxT("New project")));
}

TEST(ToolBarCustomisation, CopiesAreIndependent)
{
    wxToolBarCustomisationInfo info(wxT("Main Toolbar"));
    info.AddToolItem(1, wxT("Undo"), wxT("Undo"), Picture(16));
    // These three settings are given explicitly so that the copy can be checked against them.
    info.SetLabelsAllowed(true);
    info.SetUsingLabels(true);
    info.SetShown(false);

    wxToolBarCustomisationInfo copy(info);
    EXPECT_EQ(wxT("Main Toolbar"), copy.GetName());
    EXPECT_TRUE(copy.AreLabelsAllowed());
    EXPECT_TRUE(copy.IsUsingLabels());
    EXPECT_FALSE(copy.IsShown());
    ASSERT_EQ(1u, copy.GetCount());
    // Changing the copy's entry must leave the original's alone, so entries are duplicated and not
    // shared.
    copy.GetItem(0)->SetEnabled(false);
    EXPECT_TRUE(info.GetItem(0)->IsEnabled());

    wxToolBarCustomisationInfo other(wxT("Other"));
    other.AddSeparatorItem();
    other.AddSeparatorItem();
    // Assignment replaces the two separators instead of adding to them, and takes over the name as
    // well.
    other = copy;
    EXPECT_EQ(1u, other.GetCount());
    EXPECT_FALSE(other.GetItem(0)->IsEnabled());
    EXPECT_EQ(wxT("Main Toolbar"), other.GetName());
}

namespace
{
// A manager with one toolbar holding a tool and a separator.
void AddMainToolbar(wxToolBarCustomisationManager& manager)
{
    auto* info = new wxToolBarCustomisationInfo(wxT("Main Toolbar"));
    info->AddToolItem(5003, wxT("Save project"), wxT("Save"), Picture(16));
    info->AddSeparatorItem();
    // The description is handed to the manager by pointer, and nothing here deletes it.
    manager.AddInfo(info);
}

wxArrayString EntriesOf(wxFileConfig& config, const wxString& group)
{
    wxArrayString names;
    // Entries are listed for the current path, so it is changed first. Names of subgroups are not
    // included.
    config.SetPath(group);
    wxString name;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(name, cookie); more;
         more = config.GetNextEntry(name, cookie))
        names.Add(name);
    // Back to the root, so later relative paths are not resolved inside this group.
    config.SetPath(wxT("/"));
    // Sorted so that the comparison does not depend on the order in which the config lists them.
    names.Sort();
    return names;
}
}  // namespace

TEST(ToolBarCustomisation, SavesShownLabelsAndOneKeyPerEntry)
{
    TempDir dir;
    const wxString path = dir.File(wxT("settings.cnf"));
    {
        // The config writes its file at the latest when it is destroyed, so this scope has to end
        // before the file is read below.
        wxToolBarCustomisationManager manager;
        AddMainToolbar(manager);
        manager.GetInfo(0)->GetItem(0)->SetEnabled(false);
        wxFileConfig config(wxEmptyString, wxEmptyString, path, wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE);
        EXPECT_TRUE(manager.SaveSettings(wxT("Toolbars"), config));
        // The separator leaves no key: one entry key for the tool, and two for the toolbar itself.
        EXPECT_EQ((Strings({"Enabled", "Save project Enabled", "UsingLabels"})),
                  EntriesOf(config, wxT("/Toolbars/Main Toolbar")));
        // Nothing is stored beside the toolbar's group, only within it.
        EXPECT_EQ(0u, EntriesOf(config, wxT("/Toolbars")).size());
    }
    const std::string text = ReadBytes(path);
    // Spaces in group and key names are escaped with a backslash in the file, so the text is
    // searched for in that form.
    EXPECT_NE(std::string::npos, text.find("[Toolbars/Main\\ Toolbar]")) << text;
    EXPECT_NE(std::string::npos, text.find("Save\\ project\\ Enabled=0")) << text;
    // The tool's key was saved as 0, so this match comes from the toolbar's own key.
    EXPECT_NE(std::string::npos, text.find("Enabled=1")) << text;
    EXPECT_NE(std::string::npos, text.find("UsingLabels=0")) << text;

    // Without a path the keys start with the toolbar's name.
    wxToolBarCustomisationManager manager;
    AddMainToolbar(manager);
    wxFileConfig config(wxEmptyString, wxEmptyString, dir.File(wxT("plain.cnf")), wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    manager.SaveSettings(wxEmptyString, config);
    EXPECT_TRUE(config.HasEntry(wxT("/Main Toolbar/Save project Enabled")));
    EXPECT_TRUE(config.HasEntry(wxT("/Main Toolbar/Enabled")));
}

TEST(ToolBarCustomisation, LoadingChangesOnlyWhatIsStored)
{
    TempDir dir;
    wxFileConfig config(wxEmptyString, wxEmptyString, dir.File(wxT("settings.cnf")), wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    // The one stored key. Both the shown state and the tool's state are missing from the config.
    config.Write(wxT("/Toolbars/Main Toolbar/UsingLabels"), true);

    wxToolBarCustomisationManager manager;
    AddMainToolbar(manager);
    wxToolBarCustomisationInfo* info = manager.GetInfo(0);
    // Set to hidden beforehand, so that a missing key read as shown would be noticed.
    info->SetShown(false);
    EXPECT_TRUE(manager.LoadSettings(wxT("Toolbars"), config));
    EXPECT_TRUE(info->IsUsingLabels());
    EXPECT_FALSE(info->IsShown());
    EXPECT_TRUE(info->GetItem(0)->IsEnabled());
}

TEST(ToolBarCustomisation, SettingsSurviveARoundTrip)
{
    TempDir dir;
    const wxString path = dir.File(wxT("settings.cnf"));
    {
        // Saving happens in its own scope, so the file is complete before the second config opens
        // it.
        wxToolBarCustomisationManager manager;
        AddMainToolbar(manager);
        // A description without entries, which still has its own state to save.
        manager.AddInfo(new wxToolBarCustomisationInfo(wxT("Second")));
        manager.GetInfo(0)->SetShown(false);
        manager.GetInfo(0)->SetUsingLabels(true);
        manager.GetInfo(0)->FindItem(wxT("Save project"))->SetEnabled(false);
        wxFileConfig config(wxEmptyString, wxEmptyString, path, wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE);
        manager.SaveSettings(wxT("Toolbars"), config);
    }
    wxFileConfig config(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // A new manager starts from the defaults, so the changed values expected below can only come
    // from the file.
    wxToolBarCustomisationManager manager;
    AddMainToolbar(manager);
    auto* second = new wxToolBarCustomisationInfo(wxT("Second"));
    // The opposite of what was saved, so loading has to change the value back to shown.
    second->SetShown(false);
    manager.AddInfo(second);
    manager.LoadSettings(wxT("Toolbars"), config);
    EXPECT_FALSE(manager.GetInfo(0)->IsShown());
    EXPECT_TRUE(manager.GetInfo(0)->IsUsingLabels());
    EXPECT_FALSE(manager.GetInfo(0)->GetItem(0)->IsEnabled());
    EXPECT_TRUE(second->IsShown());
}

TEST(ToolBarCustomisation, ManagerFindsDescriptionsByExactName)
{
    wxToolBarCustomisationManager manager;
    AddMainToolbar(manager);
    manager.AddInfo(new wxToolBarCustomisationInfo(wxT("Second")));
    EXPECT_EQ(manager.GetInfo(1), manager.FindInfo(wxT("Second")));
    EXPECT_EQ(1, manager.FindInfoIndex(wxT("Second")));
    EXPECT_EQ(nullptr, manager.FindInfo(wxT("main toolbar")));
    // A failed search by index gives -1, where the search for the description itself gives a null
    // pointer.
    EXPECT_EQ(-1, manager.FindInfoIndex(wxT("MAIN TOOLBAR")));
    // Two descriptions occupy 0 and 1. An index past the end gives a null pointer.
    EXPECT_EQ(nullptr, manager.GetInfo(2));
}
