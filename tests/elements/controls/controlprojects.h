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
#include "support/twowaysupport.h"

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

// An edit of a control's property, by the control's identifier: a value,
// or, when the value is empty, a flag set.
struct ControlEdit
{
    const char* element;
    const char* name;
    const char* value;
};

// Program text: CountAssertions() installs a handler that prints each
// assertion and counts it in `assertions`.
extern const char* const kCountAssertions;

// The main file of a program (after `headers`, the assertions and `report`,
// which defines Report(side, top, find)), the start for TestProgramMain(),
// that builds the dialog class from its code and loads `objectName` from the
// resource named by argv[1] (with the toolkit's handlers and the rich text
// one), and reports both.
std::string CodeAndResourceMain(const std::string& headers, const std::string& report, const wxString& className,
                                const wxString& objectName);

// The program compiled, printed each of the lines, asserted nothing and
// drew no critical message from GTK.
void ExpectProgramPrinted(const CompileRunResult& result, const std::vector<std::string>& lines,
                          const std::string& context);

// The resource text written to `path` passes xmllint and loads with the
// toolkit's loader (its handlers and the rich text one) without a word
// logged, its dialog's children of the
// classes given ("wxA wxB ").
void ExpectResourceLoads(const wxString& text, const wxString& path, const wxString& objectName,
                         const wxString& classes);

// The hand-written project tests/elements/controls/fixtures/<base>.fwp,
// named for the two-way comparison: its class files are
// "<class in lower case>.h" and ".cpp", its resource "<base>.xrc", and the
// windows are named by their identifiers.
TwoWayDesign ControlFixtureDesign(const std::string& base, const std::string& className,
                                  const std::string& objectName);

// The class built from the design's generated code and the window loaded
// from its resource are the same windows; the comparison, for more checks.
TwoWayResult ExpectSameWindowsBothWays(const TwoWayDesign& design);

// A project whose top-level document is a dialog of class `dialogClass`
// holding a box sizer with the controls, each with its own document.
class ControlProjectTest : public DesignProjectTest
{
protected:
    wbProxy* MakeControlDesign(pmProject* project, const wxString& dialogClass, const wxString& idName, long idValue,
                               const std::vector<ControlKind>& kinds);
    // A negative stretch factor is refused on each control, which keeps its
    // own.
    void ExpectStretchFactorRefused(const std::vector<ControlKind>& kinds);
    // Each edit through the undoable command on the live design: one undo
    // step each; a value keeps the live control, a style makes a new one.
    void ApplyEdits(const std::vector<ControlEdit>& edits);
    // Each edited property holds its edit.
    void ExpectEdits(const std::vector<ControlEdit>& edits);
    // The design's resource as the XRC export writes it; empty (and a
    // failure) when the export fails.
    wxString ExportResource();
    // The lines the code-and-resource program prints: the report of the
    // code's side, then the resource's.
    static std::vector<std::string> BothSides(std::vector<std::string> (*report)(const std::string& side));
    // One program builds the design's class from its code and loads
    // `objectName` from the resource at `path`, reporting both by `report`:
    // every line of `lines` is printed, nothing asserted.
    void ExpectCodeAndResourceReport(const std::string& headers, const std::string& report,
                                     const wxString& objectName, const wxString& path,
                                     const std::vector<std::string>& lines);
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
    // Stores each edit's value directly.
    void SetEdits(const std::vector<ControlEdit>& edits);
    // Each control's every event entry gets a handler, "OnKind<k>Entry<i>",
    // k the control's place in the sizer, i the entry's.
    void AddEveryHandler();
    // Saves the document for the target and reads its files; each handler
    // of the source prints "ran <name>".
    bool SaveFor(const wxString& target, std::string& header, std::string& source);
    // Each include line stands once in the two files.
    static void ExpectIncludedOnce(const std::string& header, const std::string& source,
                                   const std::vector<const char*>& includes);
    // Compiles the saved files with a main (after `headers`, the
    // assertions and `report`) that builds the dialog, reports it and sends
    // each event of `events` (statements pushing onto
    // `std::vector<wxEvent*> events`) to the control of its identifier, and
    // runs it.
    CompileRunResult RunWithEvents(const std::string& header, const std::string& source, const std::string& headers,
                                   const std::string& report, const std::string& events);

    TempDir m_dir;
    DesignServices m_services;
    wbDialogModuleClientData m_data;
    wbDialogDocument* m_document = nullptr;
    std::vector<wbProxy*> m_elements;

private:
    std::string HeaderName() const;
    wxString m_baseName;
};
}  // namespace fwtest
