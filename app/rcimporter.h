// Dialogs of a Windows resource script brought into a project: the user
// chooses among the script's dialogs, each chosen one becomes a dialog
// design measured in dialog units, its controls elements of the matching
// kinds, its images copied into the project's folder.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class pmDocument;
class pmProject;
class wbProxy;
class wbRCNode;

class wbRCImporter
{
public:
    // False when the script cannot be read, the choice is cancelled or a
    // dialog cannot be imported; a script without dialogs is no failure.
    bool Import(pmDocument* folder, const wxString& path, const wxString& encoding);
    // Imports the dialog node given; false when the project has no main
    // frame to show it in.
    bool ImportDialog(pmDocument* folder, const wbRCNode& dialog);

    bool ConvertDialog(wbProxy* element, const wbRCNode& dialog);
    bool ConvertControls(wbProxy* element, const wbRCNode& dialog);
    // The project-relative path of the image resource, copying the image
    // into the project's folder when it is not there yet; empty when the
    // script names no readable image by that name.
    // An image the script gives under several languages is taken under the
    // language given first, else the first of that name.
    wxString ResolveImage(const wxString& imageName, pmProject* project, const wxString& language = wxEmptyString);

    // The element class a control statement becomes.
    static wxString ElementClassFor(const wbRCNode& control);
    // Whether a style text ("A | B | NOT C") sets the style.
    static bool HasStyle(const wxString& styleText, const wxString& style);

    void SetScript(const wxString& path, const wxArrayString& imageNames, const wxArrayString& imageFiles,
                   const wxArrayString& imageLanguages = wxArrayString())
    {
        m_path = path;
        m_imageNames = imageNames;
        m_imageFiles = imageFiles;
        m_imageLanguages = imageLanguages;
    }

    // The entries of the choice of dialogs, in the order given: a name that
    // several dialogs share is followed by each one's LANGUAGE.
    static wxArrayString ChoiceEntries(const std::vector<const wbRCNode*>& dialogs);

private:
    void ConvertControl(wbProxy* element, const wbRCNode& control, pmProject* project, const wxString& language);

    wxString m_path;
    wxArrayString m_imageNames;
    wxArrayString m_imageFiles;
    wxArrayString m_imageLanguages;
};
