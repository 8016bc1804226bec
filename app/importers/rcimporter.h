// Dialogs of a Windows resource script brought into a project: the user
// chooses among the script's dialogs, each chosen one becomes a dialog
// design measured in dialog units, its controls elements of the matching
// kinds, its images copied into the project's folder.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "model/importedfiles.h"

class pmDocument;
class pmProject;
class wbIdentifierCounts;
class wbProxy;
class wbRCNode;

class wbRCImporter
{
public:
    wbRCImporter();
    ~wbRCImporter();

    // False when the script cannot be read, the choice is cancelled or a
    // dialog cannot be imported; a script without dialogs is no failure.
    bool Import(pmDocument* folder, const wxString& path, const wxString& encoding);
    // Imports the dialog node given; false when the project has no main
    // frame to show it in.
    bool ImportDialog(pmDocument* folder, const wbRCNode& dialog);
    // The same for the first dialog of that name in the script's tree;
    // false when there is none.
    bool ImportDialog(pmDocument* folder, const wbRCNode& root, const wxString& dialogName);
    // The first dialog node of the root whose name is the name (case
    // matters); null when none.
    static const wbRCNode* FindDialogNode(const wbRCNode& root, const wxString& dialogName);

    bool ConvertDialog(wbProxy* element, const wbRCNode& dialog);
    bool ConvertControls(wbProxy* element, const wbRCNode& dialog);
    // The project-relative path of the image resource, copying the image
    // into the project's folder when it is not there yet; empty when the
    // script names no readable image by that name.
    // An image the script gives under several languages is taken in the
    // language given, else in the neutral language (LANG_NEUTRAL), else
    // the first of that name.
    wxString ResolveImage(const wxString& imageName, pmProject* project, const wxString& language = wxEmptyString);

    // The element class a control statement becomes.
    static wxString ElementClassFor(const wbRCNode& control);
    // Whether a style text ("A | B | NOT C") sets the style.
    static bool HasStyle(const wxString& styleText, const wxString& style);

    void SetScript(const wxString& path, const wxArrayString& imageNames, const wxArrayString& imageFiles,
                   const wxArrayString& imageLanguages = wxArrayString())
    {
        m_path = path;
        m_filesBegun = false;
        m_imageNames = imageNames;
        m_imageFiles = imageFiles;
        m_imageLanguages = imageLanguages;
    }

    // One converter for each element kind a control statement becomes:
    // place, size and identifier first, then what the kind takes from the
    // statement (label, style flags, image).
    bool ConvertButton(wbProxy* element, const wbRCNode& node);
    bool ConvertCheckBox(wbProxy* element, const wbRCNode& node);
    bool ConvertRadioButton(wbProxy* element, const wbRCNode& node);
    bool ConvertStaticBox(wbProxy* element, const wbRCNode& node);
    bool ConvertComboBox(wbProxy* element, const wbRCNode& node);
    bool ConvertScrollBar(wbProxy* element, const wbRCNode& node);
    bool ConvertSpinButton(wbProxy* element, const wbRCNode& node);
    bool ConvertSlider(wbProxy* element, const wbRCNode& node);
    bool ConvertNotebook(wbProxy* element, const wbRCNode& node);
    bool ConvertForeignCtrl(wbProxy* element, const wbRCNode& node);
    bool ConvertTextCtrl(wbProxy* element, const wbRCNode& node);
    bool ConvertListBox(wbProxy* element, const wbRCNode& node);
    bool ConvertGauge(wbProxy* element, const wbRCNode& node);
    bool ConvertTreeCtrl(wbProxy* element, const wbRCNode& node);
    bool ConvertListCtrl(wbProxy* element, const wbRCNode& node);
    bool ConvertStaticText(wbProxy* element, const wbRCNode& node);
    bool ConvertStaticBitmap(wbProxy* element, const wbRCNode& node);
    bool ConvertBitmapButton(wbProxy* element, const wbRCNode& node);
    // "Width", "Height", "X" and "Y" from the statement.
    bool SetPositionAndSize(wbProxy* element, const wbRCNode& node);
    // Every window style of the element switched off.
    bool ClearWindowStyles(wbProxy* element);

    // The entries of the choice of dialogs, in the order given: a name that
    // several dialogs share is followed by each one's LANGUAGE.
    static wxArrayString ChoiceEntries(const std::vector<const wbRCNode*>& dialogs);

private:
    void ConvertCommon(wbProxy* element, const wbRCNode& node);
    // The element's identifier value brought up to date as UpdateIdValue
    // does, from the counts ConvertControls keeps: a dialog of many controls
    // would otherwise count the whole project once for each of them.
    void AssignIdValue(wbProxy* element);
    bool ConvertLabelled(wbProxy* element, const wbRCNode& node);
    bool ConvertPlain(wbProxy* element, const wbRCNode& node);
    bool ConvertImage(wbProxy* element, const wbRCNode& node);
    static void SetStyleFlags(wbProxy* element, const wbRCNode& node,
                              std::initializer_list<std::pair<const wxChar*, const wxChar*>> flags);

    pmProject* m_project = nullptr;
    // The LANGUAGE of the dialog being converted, for its images.
    wxString m_language;
    // While ConvertControls runs: the project's identifier values, and the
    // value below which every one from the base up is taken (values are
    // only ever added during the conversion).
    std::unique_ptr<wbIdentifierCounts> m_idCounts;
    long m_nextIdValue = 0;
    wxString m_path;
    wxArrayString m_imageNames;
    wxArrayString m_imageFiles;
    wxArrayString m_imageLanguages;
    // The pictures the script names that this import brought in or
    // refused, each said once.
    wbImportedFiles m_files;
    bool m_filesBegun = false;
};
