/*
 * Lets the designer hold, show and generate code for a wxNotebook. DefineProperties stores the
 * settings, MakeLiveWindow reads them back to build the control on the design surface, and
 * GenerateCreationCode reads them again to write C++. A good part of the code serves old toolkits
 * that needed a wxNotebookSizer: the target version and one check box decide whether that sizer
 * appears in the generated source, while the XRC flag for it depends on the target version first.
 */
#include "elements/books/notebookproxy.h"

#include <wx/intl.h>
#include <wx/notebook.h>

#include "base/text/markup.h"
#include "codegen/stylecorrection.h"
#include "codegen/xrcexporter.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/codevalues.h"
#include "model/elementregistry.h"
#include "model/genflags.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "codegen/keptxrccode.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbNotebookProxy, wbBookCtrlProxy);

namespace
{
const wxChar kNotebookSizer[] = wxT("Notebook sizer");

// The notebook sizer only exists before 2.5.2.
bool UsesNotebookSizer(wbProxy* element)
{
    // An empty target and one that stands for any version both count as new, so no sizer is made
    // for them. With the box checked, a target of 2.4.2 gives true and 2.5.2 gives false.
    const wxString target = element->GetTargetWxVersion();
    return element->GetPropertyBool(kNotebookSizer) && !target.empty() && !IsAnyVersion(target) &&
           !IsVersionAtLeast(target, wxT("2.5.2"));
}
}  // namespace

wbNotebookProxy::wbNotebookProxy()
{
    m_name = wxT("wxNotebook");
}

void wbNotebookProxy::DefineProperties(wbProxy* parent)
{
    AddLeadingProperties(
        this, {wxT("ID_NOTEBOOK"), -1, wxT("wxNotebook")},
        {{_("Check to create a wxNotebookSizer for this notebook control, if you wish the notebook to reflect the "
            "maximum page size. If checked, you must provide sizers for your child pages, or the layout will not "
            "work. This setting is not necessary in wxWidgets 2.5.2 and above."),
          wxVariant(false, kNotebookSizer)}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator});
    AddStyleProperties(
        this,
        {{wxT("wxNB_DEFAULT"), 0x0, true, wxT("notebook-tab-placement"),
          "Specifies default tab placement (usually the same as wxNB_TOP)."},
         {wxT("wxNB_TOP"), 0x10, false, wxT("notebook-tab-placement"), "Place tabs along the top of the notebook."},
         {wxT("wxNB_BOTTOM"), 0x20, false, wxT("notebook-tab-placement"),
          "Place tabs along the bottom of the notebook. This style is not supported under Windows XP."},
         {wxT("wxNB_LEFT"), 0x40, false, wxT("notebook-tab-placement"),
          "Place tabs along the left of the notebook. This style is not supported under Windows XP."},
         {wxT("wxNB_RIGHT"), 0x80, false, wxT("notebook-tab-placement"),
          "Place tabs along the right of the notebook. This style is not supported under Windows XP."},
         {wxT("wxNB_FIXEDWIDTH"), 0x100, false, wxT(""), "All tabs will have same width. Windows only."},
         {wxT("wxNB_MULTILINE"), 0x200, false, wxT(""), "Check to allow several rows of tabs. Windows only."},
         {wxT("wxNB_NOPAGETHEME"), 0x400, false, wxT(""),
          "Check to display pages using a solid colour on Windows XP."}},
        wbBOOK_STYLE_MASK, 1);
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
}

wxWindow* wbNotebookProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // Tab traversal is added for the live control only; the stored style stays as the user set it.
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE) | wxTAB_TRAVERSAL;
    return new wxNotebook(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true), style,
                          wxT("notebook"));
}

bool wbNotebookProxy::DestroyLiveWindow()
{
    // The control goes before the image list, because a notebook given a list that it does not own
    // keeps pointing to it for as long as it lives.
    wbBookCtrlProxy::DestroyLiveWindow();
    DeleteImageList();
    return true;
}

wbPropertyChange wbNotebookProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base sees the change first. Its answer wbCHANGE_GOES_ON is turned into
    // wbCHANGE_NOT_HANDLED for the caller, and other answers are passed on unchanged.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    return answer == wbCHANGE_GOES_ON ? wbCHANGE_NOT_HANDLED : answer;
}

wxString wbNotebookProxy::GenerateCreationCode(int flags)
{
    const wxString var = GetVariableName();
    const bool sizer = UsesNotebookSizer(this);
    // The style is built from the inside out: translated for the target version, put into its code
    // form, then corrected. The finished text goes into the book's creation code, which the lines
    // below extend, so they rely on the notebook variable having been created by then.
    wxString code =
        GenerateBookCreation(
            wbCorrectWindowStyle(this, wbCodeStyle(this, wbSTYLES_WINDOW_STYLE,
                                                   TranslateStyle(GetTargetWxVersion(), wbSTYLES_WINDOW_STYLE))),
            flags);
    // The version check is written into the generated source as well, so code made for an old
    // target still compiles on a newer toolkit. For a variable m_book the sizer is called
    // m_bookSizer.
    if (sizer)
        code += wxT("#if !wxCHECK_VERSION(2,5,2)\n\twxNotebookSizer* ") + var + wxT("Sizer = new wxNotebookSizer(") +
                var + wxT(");\n#endif\n");
    // GenerateImageListCode adds to the code it is given and tells whether there is a list to hand
    // over. AssignImageList makes the notebook the owner of that list, so the generated class need
    // not delete it. Without such a list, what an XRC import kept is used instead.
    if (GenerateImageListCode(code))
        code += wxT("\t") + var + wxT("->AssignImageList(") + var + wxT("ImageList);\n");
    else
        code += wbKeptXRCImageListCode(this, var);
    wxString placement;
    // The notebook can sit in its parent sizer in two ways, either wrapped in the notebook sizer
    // or directly. Both are written, in opposite branches of one version check, so only one of
    // them is compiled and the book is not added twice. Without the old sizer the placement stays
    // empty.
    if (sizer)
        placement = wxT("#if !wxCHECK_VERSION(2,5,2)\n") + GenerateAddToSizerCode(var + wxT("Sizer")) +
                    wxT("#else\n") + GenerateAddToSizerCode() + wxT("#endif\n");
    return code + GenerateBookCreationTail(flags, placement);
}

void wbNotebookProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    wbAddBookPageEvents(this, infos, wxT("wxNotebookEvent"), wxT("NOTEBOOK"), wxEVT_NOTEBOOK_PAGE_CHANGED,
                        wxEVT_NOTEBOOK_PAGE_CHANGING);
}

int wbNotebookProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // Old loaders fit a page into the notebook through a notebook sizer.
    const wxString& target = wbXRCSettings::For(this).m_targetWxVersion;
    // The flag is written for targets up to and including 2.5.1. A target that stands for any
    // version gets none.
    if (!IsAnyVersion(target) && !IsVersionGreater(target, wxT("2.5.1")))
        wbXRCTagWriter(exporter, this, level).Flag(wxT("usenotebooksizer"), wxT("Notebook sizer"));
    return 0;
}

std::vector<wbElementKind> wbNotebookProxy::GetCatalogueKinds()
{
    // The second kind has a number but no menu place, description or XRC class, so it makes
    // elements of this class without showing a row of its own.
    return {
        wbElementKind(wbKIND_NOTEBOOK, "Books", 10, "wxNotebook")
            .MenuPlace(wbELEMENT_SUBMENU_BOOKS, 10)
            .MenuHelp(wxTRANSLATE("Adds a wxNotebook."))
            .ReadsXRC("wxNotebook", &ReadXRCTags)
            .Description(wxTRANSLATE("A book containing pages accessed by clicking on tabs. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer."))
            .HowToTopic("How to work with wxNotebook controls"),
        wbElementKind(wbKIND_NOTEBOOK_WITHOUT_ROW),
    };
}
