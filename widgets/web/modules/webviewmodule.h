// What the program asks of the web view module: a shared module, built
// beside the program, that alone links the toolkit's web view library.
// That library brings a web engine of about a hundred libraries with it
// (a script engine, a sound and video framework, Unicode tables, ...), so
// the web-browser pane loads the module when it makes its browser, never
// at start.
#pragma once

class wxPoint;
class wxSize;
class wxString;
class wxWebView;
class wxWindow;

// The module's file, beside the program.
#define wbWEB_VIEW_MODULE_FILE "formwrighter_webview.so"

// Makes a web view of the default back end, or returns null when none
// starts.
using wbMakeWebViewFunction = wxWebView* (*)(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                             long style, const wxString& name);

#define wbMAKE_WEB_VIEW_SYMBOL "wbMakeWebView"
