// Image notes in a project of the framework, with their real views in a
// shown frame: pictures written by the test, checked by Python's own
// reading of their bytes.
#pragma once

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/sstream.h>

#include "framework/notes/imagenote.h"
#include "framework/notes/imagenoteview.h"
#include "framework/images/imageviewer.h"
#include "support/pythonsupport.h"
#include "viewsfixture.h"

namespace fwtest
{

class ImageNotesTest : public ViewsTest
{
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        wxStringInputStream empty(wxEmptyString);
        m_manager->SetConfig(new wxFileConfig(empty));
        m_template = new pmImageNoteTemplate(wxCLASSINFO(pmImageNoteDocument),
                                             wxCLASSINFO(pmImageNoteView), wxT("Image document"),
                                             wxT("image-document"), wxT("dim"), true);
        m_manager->AddTemplate(m_template);
    }

    void TearDown() override
    {
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
        ViewsTest::TearDown();
    }

    void UsePreviews(bool on) { m_manager->WriteConfigBool(wxT("General/UseImagePreviews"), on); }

    // A picture of one colour with a mark in its top left pixel.
    static wxImage Picture(int width, int height, const wxColour& colour = wxColour(20, 120, 200))
    {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
        image.SetRGB(0, 0, 255, 0, 0);
        return image;
    }

    static bool WritePicture(const wxString& path, int width, int height, wxBitmapType type)
    {
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return Picture(width, height).SaveFile(path, type);
    }

    static bool PutOnClipboard(const wxImage& image)
    {
        if (!wxTheClipboard->Open())
            return false;
        const bool set = wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(image)));
        wxTheClipboard->Close();
        return set;
    }

    // A note under the project's root for a file in the data folder (owned)
    // or elsewhere (linked), as the project file would give it.
    pmImageNoteDocument* AddImageNote(const wxString& title, const wxString& filename,
                                      bool owns = true)
    {
        auto* note = new pmImageNoteDocument(title);
        m_project->GetRootDocument()->AddChild(note);
        note->SetProject(m_project);
        note->SetOwnsFile(owns);
        note->SetFilename(filename);
        return note;
    }

    wxString Data(const wxString& name) const { return m_project->GetDataFolder() + "/" + name; }

    // "format width height" of a PNG or JPEG file, read from its bytes.
    static std::string PictureInfo(const wxString& path)
    {
        static const char* script = R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()
if data[:8] == b'\x89PNG\r\n\x1a\n':
    w, h = struct.unpack('>II', data[16:24]); print('png', w, h)
elif data[:2] == b'\xff\xd8':
    i = 2
    while i < len(data):
        marker = data[i + 1]; length = struct.unpack('>H', data[i + 2:i + 4])[0]
        if marker in (0xc0, 0xc1, 0xc2):
            h, w = struct.unpack('>HH', data[i + 5:i + 9]); print('jpeg', w, h); break
        i += 2 + length
elif data[:4] in (b'II*\x00', b'MM\x00*'):
    print('tiff')
else:
    print('other')
)";
        RunResult run = RunPython(script, ShellQuote(std::string(path.utf8_str())));
        std::string out = run.output;
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
            out.pop_back();
        return out;
    }

    pmImageNoteTemplate* m_template = nullptr;
};

}  // namespace fwtest
