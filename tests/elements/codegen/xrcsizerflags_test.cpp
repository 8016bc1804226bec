// A sizer item's flags as the toolkit's loader reads them: every alignment
// alone, every two of them in either order, each without wxEXPAND, with it
// before and with it after, in every kind of sizer (boxes, static boxes and
// wrap sizers of both directions, grids, flexible grids, grid bags). The
// loader's own items are the measure: the import's reading, the design's
// flags, the flags the generated C++ names and the items the loader makes
// of the file written back are all the loader's, and the import warns,
// naming the file's object, for each item the loader complains of.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>
#include <wx/xrc/xmlres.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "codegen/xrcsizerflags.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/textsupport.h"

using namespace fwtest;

namespace
{
const wxChar* const kFlagAlignments[] = {
    wxT("wxALIGN_LEFT"),   wxT("wxALIGN_RIGHT"),  wxT("wxALIGN_TOP"),
    wxT("wxALIGN_BOTTOM"), wxT("wxALIGN_CENTER"), wxT("wxALIGN_CENTRE"),
    wxT("wxALIGN_CENTER_HORIZONTAL"), wxT("wxALIGN_CENTRE_HORIZONTAL"),
    wxT("wxALIGN_CENTER_VERTICAL"),   wxT("wxALIGN_CENTRE_VERTICAL"),
};

struct FlagSizerKind
{
    const char* name;
    const char* opening;   // the sizer's object and its own tags
    const char* closing;
    wbXRCSizerShape shape;
    bool cells = false;    // its items give their cells
};

const FlagSizerKind kFlagSizers[] = {
    {"VBOX", "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>", "</object>", wbXRCSizerShape::VerticalBox},
    {"HBOX", "<object class=\"wxBoxSizer\"><orient>wxHORIZONTAL</orient>", "</object>",
     wbXRCSizerShape::HorizontalBox},
    {"VSTATIC", "<object class=\"wxStaticBoxSizer\"><orient>wxVERTICAL</orient><label>Box</label>", "</object>",
     wbXRCSizerShape::VerticalBox},
    {"HSTATIC", "<object class=\"wxStaticBoxSizer\"><orient>wxHORIZONTAL</orient><label>Box</label>", "</object>",
     wbXRCSizerShape::HorizontalBox},
    {"VWRAP", "<object class=\"wxWrapSizer\"><orient>wxVERTICAL</orient>", "</object>", wbXRCSizerShape::VerticalBox},
    {"HWRAP", "<object class=\"wxWrapSizer\"><orient>wxHORIZONTAL</orient>", "</object>",
     wbXRCSizerShape::HorizontalBox},
    {"GRID", "<object class=\"wxGridSizer\"><cols>1</cols>", "</object>", wbXRCSizerShape::Grid},
    {"FLEX", "<object class=\"wxFlexGridSizer\"><cols>1</cols>", "</object>", wbXRCSizerShape::Grid},
    {"BAG", "<object class=\"wxGridBagSizer\">", "</object>", wbXRCSizerShape::Grid, true},
};

// The flag texts of the cases: each alignment, each two in either order,
// without wxEXPAND, with it first and with it last; wxGROW once.
std::vector<wxString> FlagCaseTexts()
{
    std::vector<wxString> alignments;
    for (const wxChar* first : kFlagAlignments)
    {
        alignments.push_back(first);
        for (const wxChar* second : kFlagAlignments)
            if (wxString(first) != second)
                alignments.push_back(wxString(first) + wxT("|") + second);
    }
    std::vector<wxString> texts{wxT("wxEXPAND|wxALL"), wxT("wxGROW|wxALIGN_LEFT")};
    for (const wxString& alignment : alignments)
    {
        texts.push_back(alignment);
        texts.push_back(wxT("wxEXPAND|") + alignment);
        texts.push_back(alignment + wxT("|wxEXPAND"));
    }
    return texts;
}

// One item a line, so that the loader's complaint, which names the line of
// the flag, names the item.
struct FlagCase
{
    wxString object;   // the item's object's name
    wxString flags;
    wbXRCSizerShape shape;
    int line;
};

wxString FlagCasesResource(std::vector<FlagCase>& cases)
{
    wxString text = wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\">\n");
    int line = 3;
    const std::vector<wxString> flagTexts = FlagCaseTexts();
    for (const FlagSizerKind& sizer : kFlagSizers)
    {
        text += wxString::Format(wxT("<object class=\"wxDialog\" name=\"ID_%s\"><title>%s</title>%s\n"), sizer.name,
                                 sizer.name, sizer.opening);
        ++line;
        for (size_t i = 0; i < flagTexts.size(); ++i)
        {
            const wxString name = wxString::Format(wxT("ID_%s_%zu"), sizer.name, i);
            text += wxT("<object class=\"sizeritem\"><flag>") + flagTexts[i] + wxT("</flag><border>2</border>") +
                    (sizer.cells ? wxString::Format(wxT("<cellpos>%zu,0</cellpos>"), i) : wxString()) +
                    wxT("<object class=\"wxStaticText\" name=\"") + name + wxT("\"><label>") + name +
                    wxT("</label></object></object>\n");
            cases.push_back({name, flagTexts[i], sizer.shape, line++});
        }
        text += wxString(sizer.closing) + wxT("</object>\n");
        ++line;
    }
    return text + wxT("</resource>\n");
}

// What the loader makes of the file: each item's flags, the lines it
// complained of, and the asserts of the toolkit's sizers.
struct LoadedItems
{
    std::map<wxString, long> flags;
    std::set<int> complainedLines;
    std::vector<wxString> asserts;
};

std::vector<wxString>* g_sizerAsserts = nullptr;

void NoteSizerAssert(const wxString& file, int line, const wxString&, const wxString& condition, const wxString& message)
{
    if (g_sizerAsserts)
        g_sizerAsserts->push_back(wxString::Format(wxT("%s:%d %s %s"), file, line, condition, message));
}

LoadedItems LoadItemsWithLoader(const wxString& path, const std::vector<FlagCase>& cases)
{
    LoadedItems loaded;
    wxXmlResource loader(wxXRC_NO_RELOADING);
    loader.InitAllHandlers();
    LogCapture log;
    g_sizerAsserts = &loaded.asserts;
    const wxAssertHandler_t previous = wxSetAssertHandler(NoteSizerAssert);
    EXPECT_TRUE(loader.Load(path));
    for (const FlagSizerKind& sizer : kFlagSizers)
    {
        auto* dialog = wxDynamicCast(
            loader.LoadObject(nullptr, wxT("ID_") + wxString::FromUTF8(sizer.name), wxT("wxDialog")), wxDialog);
        EXPECT_NE(dialog, nullptr) << sizer.name;
        if (!dialog)
            continue;
        for (const FlagCase& c : cases)
            if (wxWindow* window = dialog->FindWindow(c.object))
                if (wxSizer* holder = window->GetContainingSizer())
                    if (wxSizerItem* item = holder->GetItem(window))
                        loaded.flags[c.object] = item->GetFlag();
        dialog->Destroy();
    }
    wxSetAssertHandler(previous);
    g_sizerAsserts = nullptr;
    for (const wxString& message : log.Messages(wxLOG_Error))
    {
        // "XRC error: [<file>:]<line>: ..."
        wxString rest;
        long line = 0;
        if (message.StartsWith(wxT("XRC error: "), &rest))
            rest.StartsWith(path + wxT(":"), &rest);
        if (rest.BeforeFirst(wxT(':')).ToLong(&line))
            loaded.complainedLines.insert(int(line));
        else
            ADD_FAILURE() << Utf8(message);
    }
    loader.Unload(path);
    wxTheApp->ProcessIdle();
    return loaded;
}

// The value of a flag expression of the generated C++, the toolkit's names
// as the installed headers define them.
long FlagCodeValue(const wxString& code)
{
    static const std::map<wxString, long> kValues = {
        {wxT("0"), 0},
        {wxT("wxLEFT"), wxLEFT},
        {wxT("wxRIGHT"), wxRIGHT},
        {wxT("wxTOP"), wxTOP},
        {wxT("wxBOTTOM"), wxBOTTOM},
        {wxT("wxALL"), wxALL},
        {wxT("wxGROW"), wxGROW},
        {wxT("wxEXPAND"), wxEXPAND},
        {wxT("wxSHAPED"), wxSHAPED},
        {wxT("wxFIXED_MINSIZE"), wxFIXED_MINSIZE},
        {wxT("wxALIGN_LEFT"), wxALIGN_LEFT},
        {wxT("wxALIGN_RIGHT"), wxALIGN_RIGHT},
        {wxT("wxALIGN_TOP"), wxALIGN_TOP},
        {wxT("wxALIGN_BOTTOM"), wxALIGN_BOTTOM},
        {wxT("wxALIGN_CENTER_HORIZONTAL"), wxALIGN_CENTER_HORIZONTAL},
        {wxT("wxALIGN_CENTER_VERTICAL"), wxALIGN_CENTER_VERTICAL},
        {wxT("wxALIGN_CENTER"), wxALIGN_CENTER},
    };
    long value = 0;
    for (const wxString& name : wxSplit(code, wxT('|'), wxT('\0')))
    {
        const auto found = kValues.find(name);
        if (found == kValues.end())
        {
            ADD_FAILURE() << "unknown name " << Utf8(name) << " in " << Utf8(code);
            continue;
        }
        value |= found->second;
    }
    return value;
}

class XRCSizerFlagsTest : public DesignProjectTest
{
};
}  // namespace

TEST_F(XRCSizerFlagsTest, EveryAlignmentBesideWxExpandInEverySizerIsReadAsTheLoaderReadsIt)
{
    std::vector<FlagCase> cases;
    const wxString path = m_dir.File(wxT("flags.xrc"));
    ASSERT_TRUE(WriteBytes(path, Utf8(FlagCasesResource(cases))));
    const LoadedItems loaded = LoadItemsWithLoader(path, cases);
    EXPECT_TRUE(loaded.asserts.empty()) << Utf8(loaded.asserts.front());
    ASSERT_EQ(loaded.flags.size(), cases.size());
    // Among them, complaints of every kind.
    EXPECT_GT(loaded.complainedLines.size(), cases.size() / 3);

    // The reading of the loader's rules.
    for (const FlagCase& c : cases)
    {
        const wbXRCSizerFlags read = wbReadXRCSizerFlags(c.flags, c.shape);
        EXPECT_EQ(read.m_flags, loaded.flags.at(c.object)) << Utf8(c.object) << " " << Utf8(c.flags);
        EXPECT_EQ(!read.m_complaints.empty(), loaded.complainedLines.count(c.line) > 0)
            << Utf8(c.object) << " " << Utf8(c.flags) << ": " << Utf8(wxJoin(read.m_complaints, wxT(';')));
    }

    // The import: the design's flags and those its code names, and a
    // warning naming each object the loader complains of, and no other.
    pmProject* project = MakeProject(wxT("flags.fwp"));
    LogCapture log;
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
    std::map<wxString, wbProxy*> elements;
    std::vector<wbProxy*> stack;
    for (pmDocument* child : project->GetRootDocument()->GetChildren())
        if (auto* document = wxDynamicCast(child, wbDialogDocument))
            if (wbProxy* top = document->GetElement())
                stack.push_back(top);
    while (!stack.empty())
    {
        wbProxy* element = stack.back();
        stack.pop_back();
        elements[element->GetPropertyString(wbPROP_ID_NAME)] = element;
        for (wbProxy* child : element->GetChildren())
            stack.push_back(child);
    }
    std::map<wxString, wxString> warned;   // object name -> the warning
    const wxString marker = wxT("sizer item of the object ");
    for (const wxString& message : log.Messages(wxLOG_Warning))
        if (message.Contains(marker))
            warned[message.Mid(size_t(message.Find(marker)) + marker.length()).BeforeFirst(wxT(' '))] = message;
    for (const FlagCase& c : cases)
    {
        SCOPED_TRACE(Utf8(c.object + wxT(" ") + c.flags));
        ASSERT_TRUE(elements.count(c.object));
        wbProxy* element = elements[c.object];
        const long expected = loaded.flags.at(c.object);
        EXPECT_EQ(element->GetSizerFlags(), expected);
        EXPECT_EQ(FlagCodeValue(element->GetSizerFlagsCode()), expected) << Utf8(element->GetSizerFlagsCode());
        EXPECT_EQ(warned.count(c.object) > 0, loaded.complainedLines.count(c.line) > 0);
        if (loaded.complainedLines.count(c.line))
        {
            EXPECT_TRUE(warned[c.object].Contains(wxString::Format(
                wxT("object %s (class wxStaticText) on line %d gives \"%s\""), c.object, c.line, c.flags)))
                << Utf8(warned[c.object]);
        }
    }
    for (const auto& entry : warned)
        EXPECT_TRUE(loaded.flags.count(entry.first)) << Utf8(entry.first) << " is no object of the file";

    // The file written back: the loader makes the same items of it, without
    // a complaint.
    wbXRCExporter exporter;
    wxString text;
    ASSERT_TRUE(exporter.ExportToString(project->GetRootDocument(), wxT("UTF-8"), text));
    const wxString again = m_dir.File(wxT("again.xrc"));
    ASSERT_TRUE(WriteBytes(again, Utf8(text)));
    const LoadedItems reloaded = LoadItemsWithLoader(again, cases);
    EXPECT_TRUE(reloaded.asserts.empty()) << Utf8(reloaded.asserts.front());
    EXPECT_TRUE(reloaded.complainedLines.empty());
    for (const FlagCase& c : cases)
    {
        ASSERT_TRUE(reloaded.flags.count(c.object)) << Utf8(c.object);
        EXPECT_EQ(reloaded.flags.at(c.object), loaded.flags.at(c.object)) << Utf8(c.object + wxT(" ") + c.flags);
    }
}
