// C++ classes whose files the designer writes or edits outside the regular
// merge of marked sections: the class of a design element, to which the user
// adds member functions from the designer, and the plain data classes that
// carry the values a window transfers (codegen/dataclass.h).
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class wxWindow;
class pmDocument;
class pmProject;
class wbProxy;
class wbSourceFile;
class wbFunctionInfo;

class wbClassManager : public wxObject
{
public:
    wbClassManager(const wxString& className = wxEmptyString, const wxString& baseClassName = wxEmptyString,
                   pmProject* project = nullptr, const wxString& implementationFile = wxEmptyString,
                   const wxString& headerFile = wxEmptyString);
    ~wbClassManager() override = default;

    // Writing new files and refreshing the generated parts of existing
    // ones; true when done.
    virtual bool CreateImplementationFile() = 0;
    virtual bool CreateHeaderFile() = 0;
    virtual bool UpdateImplementationFile() = 0;
    virtual bool UpdateHeaderFile() = 0;
    virtual bool ImplementationFileExists();
    virtual bool HeaderFileExists();
    // Removes both files from the project's "Sources" folder and from disk,
    // asking first when ask is set. False without the folder or on No.
    virtual bool DeleteFiles(wxWindow* parent, bool ask);
    // Adds both files to the project's "Sources" folder unless there.
    virtual bool AddFilesToProject();

    void Reset();

    void SetClassName(const wxString& name) { m_className = name; }
    const wxString& GetClassName() const { return m_className; }
    void SetBaseClassName(const wxString& name) { m_baseClassName = name; }
    const wxString& GetBaseClassName() const { return m_baseClassName; }
    void SetProject(pmProject* project) { m_project = project; }
    pmProject* GetProject() const { return m_project; }
    const wxString& GetImplementationFile() const { return m_implementationFile; }
    const wxString& GetHeaderFile() const { return m_headerFile; }

protected:
    int m_flags = 0;
    wxString m_implementationFile;
    wxString m_headerFile;
    wxString m_storedImplementationFile;
    wxString m_storedHeaderFile;
    wxString m_className;
    wxString m_baseClassName;
    pmProject* m_project = nullptr;
};

// The class of a design element, as its "Class", "Base class" and file
// name properties describe it.
class wbElementClassManager : public wbClassManager
{
public:
    explicit wbElementClassManager(wbProxy* element);

    bool CreateImplementationFile() override { return false; }
    bool CreateHeaderFile() override { return false; }
    bool UpdateImplementationFile() override { return false; }
    bool UpdateHeaderFile() override { return false; }

    // Loads an existing file of the class with the project's character set
    // and the C++ section markers.
    bool LoadSourceFile(wbSourceFile& file, const wxString& filename);
    // Puts the declaration above the class's event-handler declarations
    // section, unless the class already declares the member.
    bool AddFunctionDeclaration(wbSourceFile& header, const wbFunctionInfo& function);
    // Appends the definition unless the file already defines the function;
    // a body typed as one line, or without indentation, is laid out as the
    // file's other functions are (each line indented, the closing brace on
    // a line of its own).
    bool AddFunctionDefinition(wbSourceFile& implementation, const wbFunctionInfo& function);
    // Both of the above on the class's files, saving each with a retry
    // question. True when both files hold the function afterwards (added
    // now or there before); false when a file does not exist, the header
    // has no place for the declaration, or a file could not be saved.
    bool AddFunction(const wbFunctionInfo& function);

    wbProxy* GetElement() const { return m_element; }

private:
    // Notes the time of a file just written and shows its new text on the
    // element's code page when that is shown.
    void NoteWrittenFile(bool header, const wxString& path);

    wbProxy* m_element = nullptr;
};

// Saves a loaded source file when its lines changed; after a failure asks
// "Could not save %s.\nTry again?" until it is saved or the user declines.
// The toolkit's log output is held back meanwhile. False when not saved.
bool wbSaveSourceFileWithRetry(wbSourceFile& file, pmProject* project);

// One of the project's code templates (0 header comment, 1 implementation
// comment, 2 symbols comment, 3 header preamble, 4 implementation
// preamble) for the named files, with the author, copyright, date and body
// filled in. Empty without a project.
wxString wbExpandFileTemplate(wbProxy* element, int kind, const wxString& headerFile,
                              const wxString& implementationFile, const wxString& symbolsFile,
                              const wxString& body = wxEmptyString);
// The same for the element's own header, implementation and symbols files.
wxString ExpandCodeTemplateForElement(int kind, wbProxy* element, const wxString& body = wxEmptyString);
// The project's comment above a member declaration, or above a function
// definition, with "%BODY%" replaced by the text; the built-in ones without
// a project.
wxString wbMemberDeclarationComment(wbProxy* element, const wxString& text);
wxString wbMemberDefinitionComment(wbProxy* element, const wxString& text);

// How a file reaches the project's "Sources" folder: the application adds
// a source document for the full path under the folder. Null: the default,
// which makes one through the document template of source files.
typedef bool (*wbSourceFileAdder)(pmProject* project, const wxString& fullPath, pmDocument* folder);
void wbSetSourceFileAdder(wbSourceFileAdder adder);
// The project's "Sources" folder document, or null.
pmDocument* wbFindSourcesFolder(pmProject* project, wbProxy* element = nullptr);
