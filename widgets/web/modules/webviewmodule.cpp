// The web view module (see webviewmodule.h). It links the toolkit and its
// web view library only, never the program's own libraries.
#include "widgets/web/modules/webviewmodule.h"

#include <type_traits>

#include <wx/webview.h>

extern "C" {

__attribute__((visibility("default"))) wxWebView* wbMakeWebView(wxWindow* parent, int id, const wxPoint& pos,
                                                                 const wxSize& size, long style,
                                                                 const wxString& name)
{
    return wxWebView::New(parent, id, wxString(), pos, size, wxWebViewBackendDefault, style, name);
}
}

// The program calls it through the pointer type of the header.
static_assert(std::is_same<decltype(&wbMakeWebView), wbMakeWebViewFunction>::value, "");
