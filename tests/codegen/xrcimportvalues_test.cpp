// Reading single values out of XRC objects, and the files the importer
// refuses or finds nothing in.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <memory>

#include "base/text/stringlists.h"
#include "codegen/xrcimport.h"
#include "codegen/xrcnodes.h"
#include "codegen/xrcreadingcontext.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// An object node parsed from its text, kept with its document.
class ObjectNode
{
public:
    explicit ObjectNode(const wxString& xml)
    {
        wxStringInputStream stream(wxT("<?xml version=\"1.0\"?>") + xml);
        EXPECT_TRUE(m_document.Load(stream)) << xml;
    }
    wxXmlNode* operator->() const { return m_document.GetRoot(); }
    operator wxXmlNode*() const { return m_document.GetRoot(); }

private:
    wxXmlDocument m_document;
};

wxString Fixture(const wxString& name)
{
    return SourceDir() + wxT("/tests/codegen/fixtures/xrcimport/") + name;
}
}  // namespace

TEST(XRCImportValues, TextEscapesAreUndoneAndTheScanStopsAtTheEnd)
{
    const struct
    {
        const wxChar* value;
        const wxChar* expected;
    } cases[] = {
        {wxT("_File"), wxT("&File")},     {wxT("a__b"), wxT("a_b")},     {wxT("x\\ny"), wxT("x\ny")},
        {wxT("a\\rb\\tc"), wxT("a\rb\tc")}, {wxT("C:\\d"), wxT("C:\\d")}, {wxT("two\\\\"), wxT("two\\")},
        // A lone marker at the very end is kept as it is.
        {wxT("end_"), wxT("end_")},       {wxT("end\\"), wxT("end\\")},  {wxT("_"), wxT("_")},
        {wxT(""), wxT("")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wbUnescapeXRCText(c.value), wxString(c.expected)) << c.value;
    // A doubled backslash is one since 2.5.3.0; before it stays two, as the
    // toolkit's loader reads such a file; "$" marks the key before 2.3.0.1.
    const struct
    {
        const wxChar* version;
        const wxChar* expected;
    } backslashes[] = {{wxT("2.5.3.0"), wxT("a\\b &c $d")},
                       {wxT("2.5.2.9"), wxT("a\\\\b &c $d")},
                       {wxT(""), wxT("a\\\\b _c &d")}};
    for (const auto& v : backslashes)
        EXPECT_EQ(wbUnescapeXRCText(wxT("a\\\\b _c $d"), wbXRCTextRulesOfVersion(v.version)), wxString(v.expected))
            << v.version;

    ObjectNode node(wxT("<object><label>_Save\\tNow</label></object>"));
    wbXRCReadingContext reading;
    EXPECT_EQ(reading.GetText(node, wxT("label")), wxString(wxT("&Save\tNow")));
    EXPECT_EQ(reading.GetText(node, wxT("missing")), wxString());

    // A file before 2.3.0.1 (one without a version among them) marks its
    // access keys with "$"; its reading says so, and no other reading.
    ObjectNode old(wxT("<object><label>$Save_As $$5</label></object>"));
    const struct
    {
        const wxChar* version;
        const wxChar* expected;
    } versions[] = {{wxT(""), wxT("&Save_As $5")},        {wxT("2.3.0.0"), wxT("&Save_As $5")},
                    {wxT("2.3.0.1"), wxT("$Save&As $$5")}, {wxT("2.5.3.0"), wxT("$Save&As $$5")},
                    {wxT("2.5"), wxT("&Save_As $5")}};
    for (const auto& c : versions)
    {
        wbXRCReadingContext file;
        file.SetFileVersion(c.version);
        EXPECT_EQ(file.GetText(old, wxT("label")), wxString(c.expected)) << c.version;
        EXPECT_EQ(reading.GetText(old, wxT("label")), wxString(wxT("$Save&As $$5"))) << c.version;
    }
}

// What an import keeps of an object to write back: every tag but child
// objects, the writer's block and what a reader of its kind read.
TEST(XRCImportValues, EveryTagNoReaderReadIsKept)
{
    ObjectNode object(wxT("<object class=\"wxTextCtrl\"><value>a</value><hint>b</hint><focused>1</focused>")
                      wxT("<XRCED><events>x</events></XRCED><object class=\"wxPanel\"/>")
                      wxT("<object_ref ref=\"p\"/><!-- note --></object>"));
    const std::set<wxString> read = {wxT("value")};
    const struct
    {
        const char* tag;
        bool kept;
    } cases[] = {{"value", false}, {"hint", true}, {"focused", true}, {"XRCED", false}, {"object", false},
                 {"object_ref", false}};
    for (const auto& c : cases)
    {
        const wxXmlNode* node = object->GetChildren();
        while (node && node->GetName() != wxString::FromUTF8(c.tag))
            node = node->GetNext();
        ASSERT_NE(node, nullptr) << c.tag;
        EXPECT_EQ(wbIsKeptXRCTag(node, &read), c.kept) << c.tag;
    }
    // With nothing read (a wrapper kept whole), every tag is kept; a
    // comment never is.
    EXPECT_TRUE(wbIsKeptXRCTag(object->GetChildren(), nullptr));
    const wxXmlNode* last = object->GetChildren();
    while (last->GetNext())
        last = last->GetNext();
    EXPECT_FALSE(wbIsKeptXRCTag(last, nullptr));
}

TEST(XRCImportValues, NumbersAndFlagsFallBackToTheDefault)
{
    ObjectNode node(wxT("<object><a>42</a><b> -7</b><c>12x</c><d></d><e>99999999999999999999</e>")
                    wxT("<t>True</t><one>1</one><f>1.5</f><g>2,5</g></object>"));
    wbXRCReadingContext reading;
    EXPECT_EQ(reading.GetLong(node, wxT("a"), 3), 42);
    EXPECT_EQ(reading.GetLong(node, wxT("b"), 3), -7);
    EXPECT_EQ(reading.GetLong(node, wxT("c"), 3), 3);
    EXPECT_EQ(reading.GetLong(node, wxT("d"), 3), 3);
    EXPECT_EQ(reading.GetLong(node, wxT("e"), 3), 3);
    EXPECT_EQ(reading.GetLong(node, wxT("absent"), 3), 3);
    EXPECT_FALSE(reading.GetBool(node, wxT("t"), true));
    EXPECT_TRUE(reading.GetBool(node, wxT("one"), false));
    EXPECT_TRUE(reading.GetBool(node, wxT("d"), true));
    EXPECT_FLOAT_EQ(reading.GetFloat(node, wxT("f"), 0), 1.5f);
    EXPECT_FLOAT_EQ(reading.GetFloat(node, wxT("g"), 9), 9.0f);
}

TEST(XRCImportValues, AnEmptyNumberIsTheLoadersValueOfItsClass)
{
    // The loader takes for an empty tag what it takes for one left out: a
    // radio box's dimension 1, a spin control's maximum 100, an enabled
    // menu item; a tool in an AUI tool bar's space stretches by 1.
    ObjectNode node(wxT("<object class=\"wxSpinCtrl\"><max/><value>x</value></object>"));
    ObjectNode box(wxT("<object class=\"wxRadioBox\"><dimension/></object>"));
    ObjectNode item(wxT("<object class=\"wxMenuItem\"><enabled/><checked/></object>"));
    ObjectNode bar(wxT("<object class=\"wxAuiToolBar\"><object class=\"space\"><proportion/></object></object>"));
    ObjectNode split(wxT("<object class=\"wxSplitterWindow\"><gravity/></object>"));
    wbXRCReadingContext reading;
    EXPECT_EQ(reading.GetLong(node, wxT("max"), 0), 100);
    EXPECT_EQ(reading.GetLong(node, wxT("value"), 7), 0);
    EXPECT_EQ(reading.GetLong(box, wxT("dimension"), 0), 1);
    EXPECT_TRUE(reading.GetBool(item, wxT("enabled"), false));
    EXPECT_FALSE(reading.GetBool(item, wxT("checked"), true));
    EXPECT_EQ(reading.GetLong(bar->GetChildren(), wxT("proportion"), 0), 1);
    EXPECT_FLOAT_EQ(reading.GetFloat(split, wxT("gravity"), 0.5f), 0.0f);
    // A tag the record names no value for keeps the reader's own.
    EXPECT_EQ(reading.GetLong(node, wxT("other"), 7), 7);
}

TEST(XRCImportValues, PairsAreReadInTheUnitTheImportStores)
{
    wxDialog dialog(nullptr, wxID_ANY, wxT("Dummy"));
    const wxSize dialogUnit = dialog.ConvertDialogToPixels(wxSize(100, 50));
    const wxSize pixelUnit = dialog.ConvertPixelsToDialog(wxSize(100, 50));
    ObjectNode node(wxT("<object><du>100,50d</du><px>100,50</px><one>15</one><three>1,2,3</three>")
                    wxT("<bad>abc</bad><early>10d,20</early><cell>2,3</cell><celld>2,3d</celld></object>"));

    wbXRCImporter pixels(&dialog, false);
    wbXRCImporter units(&dialog, true);
    EXPECT_EQ(units.GetSize(node, wxT("du")), wxSize(100, 50));
    EXPECT_EQ(pixels.GetSize(node, wxT("du")), dialogUnit);
    EXPECT_EQ(units.GetSize(node, wxT("px")), pixelUnit);
    EXPECT_EQ(pixels.GetSize(node, wxT("one")), wxSize(15, 15));
    EXPECT_EQ(pixels.GetSize(node, wxT("three")), wxSize(1, 3));
    // Counts never change unit.
    EXPECT_EQ(units.Units().GetPlainPair(node, wxT("cell")), wxSize(2, 3));
    EXPECT_EQ(pixels.Units().GetPlainPair(node, wxT("celld")), wxSize(2, 3));
    // A border is converted like a size.
    ObjectNode border(wxT("<object><border>8d</border></object>"));
    EXPECT_EQ(pixels.Units().GetLength(border, wxT("border")), dialog.ConvertDialogToPixels(wxSize(8, -1)).x);
    EXPECT_EQ(units.Units().GetLength(border, wxT("border")), 8);

    {
        LogCapture log;
        EXPECT_EQ(pixels.GetSize(node, wxT("absent")), wxSize(-1, -1));
        EXPECT_TRUE(log.Messages().empty()) << log.Dump();
        EXPECT_EQ(pixels.GetSize(node, wxT("bad")), wxSize(-1, -1));
        EXPECT_TRUE(log.Contains(wxT("Cannot parse coordinates from 'abc'."))) << log.Dump();
        EXPECT_EQ(pixels.GetSize(node, wxT("early")), wxSize(-1, -1));
    }
    {
        LogCapture log;
        // Without a window to measure, a value in the other unit cannot be
        // carried over: it is named (and a batch run fails), never changed
        // in silence.
        wbXRCImporter blind(nullptr, false);
        EXPECT_EQ(blind.GetSize(node, wxT("du")), wxSize(100, 50));
        EXPECT_TRUE(log.Contains(wxT("The value 100,50d of <du> was not carried over: converting between dialog "
                                     "units and pixels needs a display.")))
            << log.Dump();
        EXPECT_EQ(blind.GetProblems().size(), 1u);
        // Values in the unit stored, and 0 and -1, need no window.
        EXPECT_EQ(blind.GetSize(node, wxT("px")), wxSize(100, 50));
        ObjectNode zero(wxT("<object><border>0d</border><size>-1,-1d</size></object>"));
        EXPECT_EQ(blind.Units().GetLength(zero, wxT("border")), 0);
        EXPECT_EQ(blind.GetSize(zero, wxT("size")), wxSize(-1, -1));
        EXPECT_EQ(blind.GetProblems().size(), 1u);
    }
}

// An empty item is an item of the loader's list too; a list whose last
// item is empty keeps it in the "Strings" value.
TEST(XRCImportValues, ItemListsKeepEveryItem)
{
    ObjectNode node(wxT("<object><content><item>One</item><item></item><other>x</other><item>T|wo</item>")
                    wxT("</content><empty><item/></empty></object>"));
    wbXRCReadingContext reading;
    wxArrayString items;
    EXPECT_TRUE(reading.CollectParamItems(node, wxT("content"), wxT("item"), items));
    EXPECT_EQ(items.size(), 3u);
    wxString joined = wxT("unchanged");
    EXPECT_FALSE(reading.JoinParamItems(node, joined, wxT("absent"), wxT("item")));
    EXPECT_EQ(joined, wxString(wxT("unchanged")));
    EXPECT_TRUE(reading.JoinParamItems(node, joined, wxT("content"), wxT("item")));
    EXPECT_EQ(joined, wxString(wxT("One||T|wo")));
    EXPECT_TRUE(reading.JoinParamItems(node, joined, wxT("empty"), wxT("item")));
    EXPECT_EQ(joined, wxString(wxT("|")));
    EXPECT_EQ(SplitStringListItems(joined), wxArrayString(1, wxString()));
}

TEST(XRCImportValues, StylePiecesLoseTheBlanksAroundBars)
{
    const struct
    {
        const wxChar* text;
        std::vector<wxString> pieces;
    } cases[] = {
        {wxT("wxCAPTION | wxSYSTEM_MENU"), {wxT("wxCAPTION"), wxT("wxSYSTEM_MENU")}},
        {wxT("a||b|"), {wxT("a"), wxT(""), wxT("b")}},
        {wxT("|a"), {wxT(""), wxT("a")}},
        {wxT(""), {}},
    };
    for (const auto& c : cases)
    {
        const wxArrayString pieces = wbSplitXRCPieces(c.text);
        EXPECT_EQ(std::vector<wxString>(pieces.begin(), pieces.end()), c.pieces) << c.text;
    }
}

TEST(XRCImportValues, FontsBecomeTheFontPropertyText)
{
    ObjectNode node(wxT("<object><font><size>10</size><family>swiss</family><weight>bold</weight></font>")
                    wxT("<relative><relativesize>1.5</relativesize></relative>")
                    wxT("<based><sysfont>wxSYS_DEFAULT_GUI_FONT</sysfont><relativesize>1.5</relativesize></based>")
                    wxT("<sized><sysfont>wxSYS_DEFAULT_GUI_FONT</sysfont><size>12</size>")
                    wxT("<relativesize>1.5</relativesize></sized>")
                    wxT("<teletype><family>teletype</family></teletype>")
                    wxT("<system><sysfont>wxSYS_DEFAULT_GUI_FONT</sysfont><size>x</size><style>italic</style>")
                    wxT("<underlined>1</underlined></system></object>"));
    wbXRCImporter importer;
    EXPECT_EQ(importer.ReadFont(node, wxT("font")), wxString(wxT("10, wxSWISS, wxNORMAL, wxBOLD, false")));
    // The loader scales only a font it starts from (a system font, the
    // parent's), and a size of the file's own goes before the factor.
    EXPECT_EQ(importer.ReadFont(node, wxT("relative")), wxString(wxT("-1, wxDEFAULT, wxNORMAL, wxNORMAL, false")));
    EXPECT_EQ(importer.ReadFont(node, wxT("based")),
              wxString(wxT("wxSYS_DEFAULT_GUI_FONT:*1.50, wxDEFAULT, wxNORMAL, wxNORMAL, false")));
    EXPECT_EQ(importer.ReadFont(node, wxT("sized")),
              wxString(wxT("wxSYS_DEFAULT_GUI_FONT:12, wxDEFAULT, wxNORMAL, wxNORMAL, false")));
    EXPECT_EQ(importer.ReadFont(node, wxT("teletype")), wxString(wxT("-1, wxTELETYPE, wxNORMAL, wxNORMAL, false")));
    EXPECT_EQ(importer.ReadFont(node, wxT("system")),
              wxString(wxT("wxSYS_DEFAULT_GUI_FONT:-1, wxDEFAULT, wxITALIC, wxNORMAL, true")));
    LogCapture log;
    EXPECT_EQ(importer.ReadFont(node, wxT("absent")), wxString());
    EXPECT_TRUE(log.Contains(wxT("Cannot find font node 'absent'."))) << log.Dump();
}

TEST(XRCImportValues, ResourcesAreFoundByNameAndClassAtTheTopOnly)
{
    ObjectNode root(wxT("<resource><object class=\"wxPanel\" name=\"p\"><object class=\"wxDialog\" name=\"inner\"/>")
                    wxT("</object><object_ref name=\"r\"/><object class=\"wxDialog\" name=\"p\"/></resource>"));
    EXPECT_EQ(wbXRCImporter::FindResource(root, wxT("p"), wxEmptyString)->GetAttribute(wxT("class")),
              wxString(wxT("wxPanel")));
    EXPECT_EQ(wbXRCImporter::FindResource(root, wxT("p"), wxT("wxDialog"))->GetAttribute(wxT("class")),
              wxString(wxT("wxDialog")));
    EXPECT_NE(wbXRCImporter::FindResource(root, wxT("r"), wxEmptyString), nullptr);
    EXPECT_EQ(wbXRCImporter::FindResource(root, wxT("inner"), wxEmptyString), nullptr);
    EXPECT_TRUE(IsFrameClassName(wxT("wxMDIParentFrame")));
    EXPECT_FALSE(IsFrameClassName(wxT("wxframe")));
}

TEST(XRCImportValues, FilesWithoutResourcesAreRefusedOrLeftAlone)
{
    const struct
    {
        const wxChar* file;
        bool result;
        const wxChar* logged;     // the error logged, with %s for the path
        const wxChar* shown;      // the message shown
    } cases[] = {
        {wxT("resources.xrc"), false, wxT("Invalid XRC resource '%s': doesn't have root node 'resource'."), nullptr},
        {wxT("notxml.xrc"), false, wxT("Cannot load resources from file '%s'."), nullptr},
        {wxT("missing.xrc"), false, wxT("Cannot load resources from file '%s'."), nullptr},
        // The caller tells the user that there was nothing to import.
        {wxT("toolbaronly.xrc"), true, nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        const wxString path = Fixture(c.file);
        ScriptedAnswerer answers({wxOK});
        LogCapture log;
        wbXRCImporter importer(nullptr, false);
        EXPECT_EQ(importer.Import(nullptr, path), c.result) << c.file;
        EXPECT_TRUE(importer.GetResourceNames().empty()) << c.file;
        if (c.logged)
        {
            EXPECT_TRUE(log.Contains(wxString::Format(c.logged, path))) << c.file << "\n" << log.Dump();
        }
        if (c.shown)
        {
            ASSERT_EQ(answers.Asked().size(), 1u) << c.file;
            EXPECT_EQ(answers.Asked()[0].message, wxString(c.shown));
            EXPECT_EQ(answers.Asked()[0].caption, wxString(wxT("XRC Import")));
        }
        else
            EXPECT_TRUE(answers.Asked().empty()) << c.file;
    }
}
