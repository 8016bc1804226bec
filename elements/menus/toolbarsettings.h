// What the toolbar and the AUI toolbar share: their six numeric settings
// (bitmap size, margins, packing, separation) with their code and resource
// tags, the creation line of a frame's tool bar, and the code of the tools
// they hold.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include <vector>

class wbEventHandlerInfos;
class wbProxy;
class wbWindowProxy;
class wbXRCExporter;

struct wbToolBarSettings
{
    long bitmapWidth = 16;
    long bitmapHeight = 15;
    long marginWidth = 0;
    long marginHeight = 0;
    long packing = 1;
    long separation = 5;

    static wbToolBarSettings Of(wbProxy* element);
    // "->SetToolBitmapSize(wxSize(w, h));" unless the size is 16 by 15.
    wxString BitmapSizeCode(const wxString& variable) const;
    // The resource tags of the settings that differ from their defaults,
    // margins compared with the given default.
    void WriteXRCTags(wbXRCExporter& exporter, int level, long defaultMargin) const;
};

// Defines the six settings in the current property category; the margins
// default to `margin`, and the separation's description gets `note`.
void wbDefineToolBarSettings(wbWindowProxy* element, const wxString& toolbarClass, long margin,
                             const wxString& note);
// Whether a property is one of the six settings.
bool wbIsToolBarSetting(const wxString& name);

// "\t[class* ]variable = CreateToolBar( style, id );\n": the tool bar of the
// frame whose CreateControls this is; a member keeps its declaration.
wxString wbFrameToolBarCreation(wbProxy* element, const wxString& variable, const wxString& className,
                                const wxString& style, const wxString& id);
// The code of the toolbar's tools, controls and separators in child order,
// each within its platform condition.
wxString wbGenerateToolCode(wbProxy* toolbar, int flags);

// The identifier of a tool's item on its live toolbar; -1 for anything that
// is no tool button or has not been added.
int wbGetLiveToolId(wbProxy* element);
// The tree label of a tool: its label without mnemonics and accelerator, or
// "Tool", then ": " and the identifier name.
wxString wbToolTreeLabel(wbProxy* element);
// The text of the XPM file of the default tool picture, for resources that
// name it ("blanktool.xpm").
wxString wbDefaultToolPictureText();
// The same picture as the statement of a C++ XPM array of that name, for
// the code of a tool without a picture of its own.
wxString wbDefaultToolPictureCode(const wxString& name);
// The resource tags every tool button writes inside its object: label,
// bitmaps, help texts, kind and a disabled state.
void wbWriteToolXRCTags(wbProxy* tool, wbXRCExporter& exporter, int level);

// An event of the AUI toolbar or of its tools, in the wxAuiToolBarEvent
// class; the description is translated when the record is added.
struct wbAuiToolBarEvent
{
    wxEventType type;
    const wxChar* name;
    const wxChar* macro;
    const wxChar* handler;
    const char* description;
};
void wbAddAuiToolBarEvents(wbEventHandlerInfos& infos, const std::vector<wbAuiToolBarEvent>& events);
