// What the project tests of the control families share: the programs that
// build a dialog from its generated class and load it from its resource,
// the resource check by xmllint and the toolkit's loader, and a dialog
// document whose saved files carry a handler for every event entry of its
// controls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/string.h>

#include "model/designdata.h"
#include "support/designfixture.h"
#include "support/designservices.h"
#include "support/testsupport.h"

class pmProject;
class wbDialogDocument;
class wbProxy;

namespace fwtest
{
// A control of the family's dialog: its element class and identifier.
struct ControlKind
{
    const char* className;
    const char* idName;
    long idValue;
};

// Program text: CountAssertions() installs a handler that prints each
// assertion and counts it in `assertions`.
extern const char* const kCountAssertions;

// The main of a program (after `headers`, the assertions and `report`,
// which defines Report(side, top, find)) that builds the dialog class from
// its code and loads `objectName` from the resource named by argv[1], and
// reports both.
std::string CodeAndResourceMain(const std::string& headers, const std::string& report, const wxString& className,
                                const wxString& objectName);

// The resource text written to `path` passes xmllint and loads with the
// toolkit's loader without a word logged, its dialog's children of the
// classes given ("wxA wxB ").
void ExpectResourceLoads(const wxString& text, const wxString& path, const wxString& objectName,
                         const wxString& classes);

// A project whose top-level document is a dialog of class `dialogClass`
// holding a box sizer with the controls, each with its own document.
class ControlProjectTest : public DesignProjectTest
{
protected:
    wbProxy* MakeControlDesign(pmProject* project, const wxString& dialogClass, const wxString& idName, long idValue,
                               const std::vector<ControlKind>& kinds);
};

// A dialog document of class `dialogClass` with its files in a temporary
// folder ("<class in lower case>.h" and ".cpp"), holding a box sizer with
// the controls.
class ControlFilesTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void MakeDesign(const wxString& dialogClass, const wxString& idName, const std::vector<ControlKind>& kinds);
    wbProxy* Element(const wxString& idName) const;
    // Each control's every event entry gets a handler, "OnKind<k>Entry<i>",
    // k the control's place in the sizer, i the entry's.
    void AddEveryHandler();
    // Saves the document for the target and reads its files; each handler
    // of the source prints "ran <name>".
    bool SaveFor(const wxString& target, std::string& header, std::string& source);
    std::string HeaderName() const;
    std::string SourceName() const;

    TempDir m_dir;
    DesignServices m_services;
    wbDialogModuleClientData m_data;
    wbDialogDocument* m_document = nullptr;
    std::vector<wbProxy*> m_elements;

private:
    wxString m_baseName;
};
}  // namespace fwtest
