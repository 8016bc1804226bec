// The data-transfer class of a window: a plain copyable class that keeps the
// values the window's controls edit, one member per user variable marked for
// it, with a copy function, an equality operator and accessors. Its files are
// written once and afterwards only their marked sections are refreshed.
#pragma once

#include <vector>

#include "codegen/classmanager.h"

class wbDataExchangeClassManager : public wbClassManager
{
public:
    explicit wbDataExchangeClassManager(wbProxy* window);

    bool CreateImplementationFile() override;
    bool CreateHeaderFile() override;
    bool UpdateImplementationFile() override;
    bool UpdateHeaderFile() override;

    // Carries a new class name into both files (only the places where the
    // generated code names the class). False when a file could not be saved.
    bool RenameClass(const wxString& oldName, const wxString& newName);
    // Gives the window's own class TransferDataToWindow and
    // TransferDataFromWindow overrides. False when a file could not be saved.
    bool AddTransferFunctions();

    // The bodies of the marked sections.
    wxString GenerateIncludes();
    wxString GenerateEqualityBody();
    wxString GenerateCopyBody();
    wxString GenerateInitBody();
    wxString GenerateAccessors();
    wxString GenerateMemberDeclarations();

    wbProxy* GetWindow() const { return m_window; }

private:
    struct Variable
    {
        wxString m_name, m_type, m_rootAccessor, m_defaultValue, m_comment;
        int m_access = 0;
    };
    std::vector<Variable> GetVariables();
    wxString Template(int kind);
    bool LoadFile(wbSourceFile& file, const wxString& path);

    wbProxy* m_window = nullptr;
};
