// The toolbar design the toolbar tests share: a frame with a toolbar of
// every kind of tool (a tool with a 16 by 15 picture, a check tool, two
// radio tools, a disabled tool, a separator and a choice), an AUI toolbar
// in the frame's sizer (a tool, a label 60 wide and a stretching spacer) and
// an AUI toolbar directly under the frame; and the report a program prints
// of such a frame, whether built from the generated class or loaded from
// the resource.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>
#include <wx/variant.h>

#include "model/proxy.h"

namespace fwtest
{
// Makes an element of the class under the parent; the test decides how
// (with documents or without).
typedef std::function<wbProxy*(wbProxy* parent, const wxString& className)> ElementMaker;

// The picture file the first tool names, beside the project.
const char* const kToolPictureName = "tool16x15.xpm";
const char* const kToolPicture =
    "/* XPM */\nstatic const char * tool16x15_xpm[] = {\n\"16 15 2 1\",\n\"  c None\",\n\". c #0000FF\",\n"
    "\"................\",\n\".              .\",\n\".              .\",\n\".              .\",\n"
    "\".              .\",\n\".              .\",\n\".              .\",\n\".              .\",\n"
    "\".              .\",\n\".              .\",\n\".              .\",\n\".              .\",\n"
    "\".              .\",\n\".              .\",\n\"................\"};\n";

inline wbProxy* AddWithValues(const ElementMaker& make, wbProxy* parent, const wxString& className,
                              std::initializer_list<wxVariant> values)
{
    wbProxy* element = make(parent, className);
    if (!element)
        return nullptr;
    for (const wxVariant& value : values)
    {
        EXPECT_TRUE(element->HasProperty(value.GetName())) << className << ": " << value.GetName();
        element->GetProperties().SetPropertyValue(value.GetName(), value);
    }
    return element;
}

inline wbProxy* AddTool(const ElementMaker& make, wbProxy* toolbar, const char* className, const char* idName,
                        long idValue, std::initializer_list<wxVariant> more = {})
{
    wbProxy* tool = AddWithValues(make, toolbar, className,
                                  {wxVariant(wxString(idName), wxT("Id name")), wxVariant(idValue, wxT("Id value"))});
    if (tool)
        for (const wxVariant& value : more)
            tool->GetProperties().SetPropertyValue(value.GetName(), value);
    return tool;
}

// The frame's bars and sizer, under the frame element given; the first
// tool shows the picture named (the picture file beside a project, an
// art-provider image without one).
inline void BuildToolBarFrame(const ElementMaker& make, wbProxy* frame, const wxString& picture = kToolPictureName)
{
    frame->SetPropertyString(wxT("Id name"), wxT("ID_TOOLSFRAME"));
    frame->SetPropertyLong(wxT("Id value"), 10000);
    wbProxy* toolbar = AddWithValues(make, frame, wxT("wbToolBarProxy"),
                                     {wxVariant(wxT("ID_TOOLBAR"), wxT("Id name")), wxVariant(10100L, wxT("Id value"))});
    ASSERT_NE(toolbar, nullptr);
    AddTool(make, toolbar, "wbToolBarButtonProxy", "ID_OPEN", 10101,
            {wxVariant(picture, wxT("Bitmap")), wxVariant(wxT("&Open"), wxT("Label")),
             wxVariant(wxT("Opens a file"), wxT("Tooltip"))});
    AddTool(make, toolbar, "wbToolBarButtonProxy", "ID_CHECK", 10102, {wxVariant(wxT("Check"), wxT("Kind"))});
    AddTool(make, toolbar, "wbToolBarButtonProxy", "ID_RADIO1", 10103, {wxVariant(wxT("Radio"), wxT("Kind"))});
    AddTool(make, toolbar, "wbToolBarButtonProxy", "ID_RADIO2", 10104, {wxVariant(wxT("Radio"), wxT("Kind"))});
    AddTool(make, toolbar, "wbToolBarButtonProxy", "ID_OFF", 10105,
            {wxVariant(false, wxT("Enabled")), wxVariant(wxT("Off <&>"), wxT("Help text"))});
    ASSERT_NE(make(toolbar, wxT("wbToolBarSeparatorProxy")), nullptr);
    AddTool(make, toolbar, "wbChoiceProxy", "ID_CHOICE", 10106);

    wbProxy* frameAui = AddWithValues(
        make, frame, wxT("wbAuiToolBarProxy"),
        {wxVariant(wxT("ID_FRAMEAUI"), wxT("Id name")), wxVariant(10120L, wxT("Id value"))});
    ASSERT_NE(frameAui, nullptr);
    AddTool(make, frameAui, "wbAuiToolBarButtonProxy", "ID_FRAMETOOL", 10121);

    wbProxy* sizer = make(frame, wxT("wbBoxSizerProxy"));
    ASSERT_NE(sizer, nullptr);
    wbProxy* aui = AddWithValues(make, sizer, wxT("wbAuiToolBarProxy"),
                                 {wxVariant(wxT("ID_AUITOOLBAR"), wxT("Id name")), wxVariant(10110L, wxT("Id value")),
                                  wxVariant(3L, wxT("Margin width")), wxVariant(7L, wxT("Tool separation"))});
    ASSERT_NE(aui, nullptr);
    AddTool(make, aui, "wbAuiToolBarButtonProxy", "ID_AUITOOL", 10111, {wxVariant(wxT("Radio"), wxT("Kind"))});
    AddTool(make, aui, "wbAuiToolBarLabelProxy", "ID_AUILABEL", 10112,
            {wxVariant(wxT("Find:"), wxT("Label")), wxVariant(60L, wxT("Width"))});
    ASSERT_NE(AddWithValues(make, aui, wxT("wbAuiToolBarSpacerProxy"), {wxVariant(1L, wxT("Proportion"))}), nullptr);
}

// Report(side, frame, find) prints what the checks look at; find gives the
// identifier of a name on its side.
const char* const kToolBarReport = R"(
static void Report(const char* side, wxFrame* frame, int (*id)(const char*, int))
{
    wxToolBar* bar = frame->GetToolBar();
    if (!bar)
    {
        std::printf("%s no toolbar\n", side);
        return;
    }
    std::printf("%s tools %d\n", side, int(bar->GetToolsCount()));
    const wxToolBarToolBase* check = bar->FindById(id("ID_CHECK", 10102));
    const wxToolBarToolBase* radio = bar->FindById(id("ID_RADIO1", 10103));
    std::printf("%s kinds %d %d\n", side, check ? int(check->GetKind()) : -1, radio ? int(radio->GetKind()) : -1);
    std::printf("%s radios %d %d\n", side, bar->GetToolState(id("ID_RADIO1", 10103)) ? 1 : 0,
                bar->GetToolState(id("ID_RADIO2", 10104)) ? 1 : 0);
    std::printf("%s off %d\n", side, bar->GetToolEnabled(id("ID_OFF", 10105)) ? 1 : 0);
    const wxToolBarToolBase* open = bar->FindById(id("ID_OPEN", 10101));
    const wxSize size = open ? open->GetNormalBitmap().GetSize() : wxSize();
    std::printf("%s picture %dx%d\n", side, size.x, size.y);
    // A tool without a picture of its own shows the stand-in.
    const wxSize standIn = check ? check->GetNormalBitmap().GetSize() : wxSize();
    std::printf("%s stand-in picture %dx%d\n", side, standIn.x, standIn.y);
    wxControl* control = bar->FindControl(id("ID_CHOICE", 10106));
    std::printf("%s choice %d\n", side, wxDynamicCast(control, wxChoice) ? 1 : 0);
    wxAuiToolBar* aui = wxDynamicCast(frame->FindWindow(id("ID_AUITOOLBAR", 10110)), wxAuiToolBar);
    std::printf("%s aui %d\n", side, aui ? int(aui->GetToolCount()) : -1);
    wxAuiToolBarItem* label = aui ? aui->FindTool(id("ID_AUILABEL", 10112)) : nullptr;
    std::printf("%s label %d\n", side, label ? label->GetMinSize().x : -1);
    wxAuiToolBar* frameAui = wxDynamicCast(frame->FindWindow(id("ID_FRAMEAUI", 10120)), wxAuiToolBar);
    std::printf("%s frame aui %d\n", side, frameAui ? int(frameAui->GetToolCount()) : -1);
}
)";

inline std::vector<std::string> ExpectedToolBarReport(const std::string& side)
{
    return {side + " tools 7\n",     side + " kinds 1 2\n",    side + " radios 1 0\n", side + " off 0\n",
            side + " picture 16x15\n", side + " stand-in picture 16x15\n", side + " choice 1\n",
            side + " aui 3\n",        side + " label 60\n",
            side + " frame aui 1\n"};
}
}  // namespace fwtest
