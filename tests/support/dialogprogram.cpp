/*
 * Turns a dialog element's tree into the text of a small compilable program. The children's
 * creation code is gathered first, then the headers the whole tree asks for, and both are set into
 * a class declaration and its source. Picture retrieval is either a pair of null stubs inside the
 * class or generated functions in the source. Nothing is written to disk or compiled here; the
 * caller gets names and contents.
 */
#include "support/dialogprogram.h"

#include "base/text/markup.h"
#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/proxycodesupport.h"
#include "model/designdata.h"
#include "model/identifiers.h"
#include "model/proxy.h"

namespace fwtest
{
namespace
{
// The headers the tree's windows need, each once.
void CollectIncludes(wbProxy* element, wxArrayString& includes)
{
    wxArrayString own;
    element->GetHeaderIncludes(own);
    element->GetImplementationIncludes(own);
    // An element comes before its children, so the list follows the tree from the root down, and a
    // header shared by several controls is kept once.
    for (const wxString& include : own)
        AddUniqueString(includes, include);
    for (wbProxy* child : element->GetChildren())
        CollectIncludes(child, includes);
}
}  // namespace

std::vector<SourceFile> GeneratedDialogProgram(wbProxy* dialog, const std::string& main,
                                               const std::function<wxString(wbProxy*)>& prefix, bool images)
{
    const wxString className = dialog->GetPropertyString(wxT("Class"));
    wbControlIdentifierList identifiers(false, &wbGlobalIdentifiers());
    const wxString ids = CollectControlIdentifiers(identifiers, dialog, false, -1);
    wxString creation;
    // Only the children are generated: the dialog itself is the object whose CreateControls runs
    // this code.
    for (wbProxy* child : dialog->GetChildren())
    {
        if (prefix)
            creation += prefix(child);
        creation += GenerateTreeCreationCode(child);
    }
    // As the generated file holds it.
    creation = wbDropUnreferencedLocals(creation);
    // This runs on the joined text, prefixes included, so a local that only a later sibling uses
    // still counts as referenced.
    wxArrayString includes;
    CollectIncludes(dialog, includes);
    wxString includeLines;
    for (const wxString& include : includes)
        includeLines += wxT("#include \"") + include + wxT("\"\n");
    // The text has no include guard, so a source file can include it only once. With images set
    // the two retrieval functions are just declared, and the definitions must then come from the
    // block below; otherwise their bodies stand in the class.
    const wxString header =
        wxT("#include <wx/wx.h>\n") + includeLines + wxT("\n") + ids + GenerateSymbolDefines(dialog, false) + wxT("\nclass ") + className +
        wxT(" : public wxDialog\n{\n    wxDECLARE_DYNAMIC_CLASS(") + className + wxT(");\npublic:\n") +
        dialog->GenerateConstructorDeclarations(true, 6) +
        wxT("\tvoid Init() {}\n\tvoid CreateControls();\n"
            "\tstatic bool ShowToolTips() { return true; }\n") +
        (images ? wxString(wxT("\twxBitmap GetBitmapResource(const wxString& name);\n"
                               "\twxIcon GetIconResource(const wxString& name);\n"))
                : wxString(wxT("\twxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }\n"
                               "\twxIcon GetIconResource(const wxString&) { return wxNullIcon; }\n"))) +
        wxT("};\n");
    wxString retrieval, pictures;
    if (images)
    {
        // The XPM pictures the code names, included as the generated source
        // includes them (relative to the design's source folder).
        wxArrayString files;
        dialog->CollectImageFiles(files, wbIMAGE_BITMAPS | wbIMAGE_ICONS, false, -1);
        const wbDialogModuleClientData& data = wbGetDesignData(dialog);
        GenerateXPMInclude(dialog, files, pictures, data.m_inlineImages, (int) data.m_imageMode);
        retrieval = wxT("\nwxBitmap ") + className + wxT("::GetBitmapResource(const wxString& name)\n{\n"
                                                          "\twxUnusedVar(name);\n") +
                    dialog->GenerateImageResourceCode(wbIMAGE_BITMAPS) + wxT("\treturn wxNullBitmap;\n}\n") +
                    wxT("\nwxIcon ") + className + wxT("::GetIconResource(const wxString& name)\n{\n"
                                                      "\twxUnusedVar(name);\n") +
                    dialog->GenerateImageResourceCode(wbIMAGE_ICONS) + wxT("\treturn wxNullIcon;\n}\n");
    }
    // The dialog's code variable becomes a local equal to this, for example "MyDialog* itemDialog1
    // = this;", which lets the creation code name its parent. The dialog therefore needs a code
    // variable beforehand, or that line would not compile.
    const wxString source = wxT("#include \"dialog.h\"\n") + pictures + wxT("\nwxIMPLEMENT_DYNAMIC_CLASS(") + className +
                            wxT(", wxDialog);\n\n") + dialog->GenerateConstructorDeclarations(false, 6) +
                            wxT("void ") + className + wxT("::CreateControls()\n{\n\t") + className + wxT("* ") +
                            dialog->GetCodeVariable() + wxT(" = this;\n\n") + creation + wxT("}\n") + retrieval;
    return {{"dialog.h", std::string(header.utf8_str())},
            {"dialog.cpp", std::string(source.utf8_str())},
            {"main.cpp", main}};
}
}  // namespace fwtest
