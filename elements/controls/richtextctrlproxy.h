// The design element of a rich text editor: a text element with an
// initial value and a read-only flag only, and the rich text events.
#pragma once

#include "elements/controls/textctrlproxy.h"

#include <vector>

class wbElementKind;
class wxXmlNode;

class wbRichTextCtrlProxy : public wbTextCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbRichTextCtrlProxy();
    wbRichTextCtrlProxy(const wbRichTextCtrlProxy& other) : wbTextCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbRichTextCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    // What the code makes of the tags an XRC import kept.
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxRichTextCtrl"); }
    wxString GetDescription() override;
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbRichTextCtrlProxy);
};

// The initial value and the settings that follow it, as rich text and
// search elements make their controls: "parent, id, value, position, size,
// style".
wxString GenerateTextEntryCode(wbControlProxy* element, int flags);
// Shows the initial value on the live control (a text entry); applied when
// the window base or the size took the change, not handled for other
// properties.
wbPropertyChange ApplyTextEntryChange(wbControlProxy* element, wbProperty* property, const wxVariant& previous,
                         bool interactive);
