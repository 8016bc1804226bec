// Packaging of XRC files, with the images and pages they reference, into one
// C++ source: every file becomes a byte array, and a generated function puts
// the arrays into the toolkit's in-memory file system and loads the XRC files
// from there, so that a program ships its resources inside the executable.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxXmlNode;

class XmlResApp
{
public:
    XmlResApp() = default;
    virtual ~XmlResApp() = default;

    // One packaging run over the fields below; true when the C++ file was
    // written. A file that does not parse leaves no C++ file at all.
    bool Run();

    wxString m_outputFile;      // full path of the C++ file to write
    wxString m_functionName;    // the generated registration function
    wxString m_outputFolder;    // where the temporary copies go
    wxString m_baseFolder;      // second place to look for referenced files
    wxArrayString m_inputFiles; // the XRC files, in order
    wxString m_storedPrefix;    // the package's names start with it; the output file's name when empty
    int m_errorFlag = 0;        // 1 after a parse failure

    // The name under which a file is stored in the package: the stored
    // prefix (or the output file's name), "$", and the file's path with the characters that cannot
    // stand in a file name replaced by "_".
    wxString GetInternalFileName(const wxString& name, const wxArrayString& list) const;
    // The array declarations of a file's bytes, numbered index.
    static wxString FileToCppArray(const wxString& filename, int index);

private:
    wxArrayString PrepareTempFiles();
    void FindFilesInXML(wxXmlNode* node, wxArrayString& list, const wxString& folder);
    bool MakePackageCPP(const wxArrayString& list);
    wxString TempPath(const wxString& name) const;
};

// The build's entry to the packager.
class wbXmlResCompiler
{
public:
    wbXmlResCompiler();
    ~wbXmlResCompiler();
    wbXmlResCompiler(const wbXmlResCompiler&) = delete;
    wbXmlResCompiler& operator=(const wbXmlResCompiler&) = delete;

    // Packages the XRC files into outputFile with a function of that name;
    // false when a file did not parse or the output could not be written
    // (then no output file exists).
    bool Compile(const wxArrayString& inputFiles, const wxString& outputFile, const wxString& functionName,
                 const wxString& baseFolder);
    // The package's files are named after this rather than the output file.
    void SetStoredPrefix(const wxString& prefix);

private:
    XmlResApp* m_app;
};

// The build's packaging step: packages the files into a new temporary file
// beside the target (its files named after target + ".tmp", so that the
// package's bytes do not change from run to run) and then keeps the target
// untouched when the bytes are the same, or moves the new file over it.
// False, with no temporary file left, when the packaging failed or the
// target may not be written. No file of a fixed name is made or removed.
bool wbUpdateXrcPackage(const wxArrayString& inputFiles, const wxString& target, const wxString& functionName,
                        const wxString& baseFolder);
