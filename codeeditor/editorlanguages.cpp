// The built-in languages of the code editors. The order matters: a file
// that two languages' patterns name gets the earlier one.
#include "codeeditor/editorsettings.h"

#include <wx/stc/stc.h>

namespace
{
const char* const kCppKeywords =
    "asm auto bool break case catch char class const const_cast continue default delete do "
    "double dynamic_cast else enum explicit export extern false float for friend goto if inline "
    "int long mutable namespace new operator private protected public register reinterpret_cast "
    "return short signed sizeof static static_cast struct switch template this throw true try "
    "typedef typeid typename union unsigned using virtual void volatile wchar_t while";

const char* const kDocCommands =
    "a addindex addtogroup anchor arg attention author b brief bug c "
    "class code copydoc date def defgroup deprecated details dir dontinclude "
    "e else elseif em endcode endhtmlonly endif endlatexonly endlink "
    "endmanonly endverbatim endxmlonly enum example exception file fn hideinitializer "
    "htmlinclude htmlonly if ifnot image include includelineno ingroup internal invariant "
    "interface latexonly li line link mainpage manonly n name namespace nosubgrouping note "
    "overload p package page par param post pre private property protected public ref relates "
    "remarks return retval sa section see showinitializer since skip skipline struct "
    "$ @ \"\" & < > # { }";

const char* const kHtmlElements =
    "a abbr acronym address applet area b base basefont bdo big blockquote body br button "
    "caption center cite code col colgroup dd del dfn dir div dl dt em fieldset font form frame "
    "frameset h1 h2 h3 h4 h5 h6 head hr html i iframe img input ins isindex kbd label legend li "
    "link map menu meta noframes noscript object ol optgroup option p param pre q s samp script "
    "select small span strike strong style sub sup table tbody td textarea tfoot th thead title "
    "tr tt u ul var xml xmlns ";

const char* const kHtmlAttributes =
    "abbr accept-charset accept accesskey action align alink alt archive axis background "
    "bgcolor border cellpadding cellspacing char charoff charset checked cite class classid "
    "clear codebase codetype color cols colspan compact content coords data datafld "
    "dataformatas datapagesize datasrc datetime declare defer dir disabled enctype event face "
    "for frame frameborder headers height href hreflang hspace http-equiv id ismap label lang "
    "language leftmargin link longdesc marginwidth marginheight maxlength media method "
    "multiple name nohref noresize noshade nowrap object onblur onchange onclick ondblclick "
    "onfocus onkeydown onkeypress onkeyup onload onmousedown onmousemove onmouseover "
    "onmouseout onmouseup onreset onselect onsubmit onunload profile prompt readonly rel rev "
    "rows rowspan rules scheme scope selected shape size span src standby start style summary "
    "tabindex target text title topmargin type usemap valign value valuetype version vlink "
    "vspace width text password checkbox radio submit reset file hidden image ";

const char* const kBashCommands =
    "alias ar asa awk banner basename bash bc bdiff break bunzip2 bzip2 cal calendar case cat "
    "cc cd chmod cksum clear cmp col comm compress continue cp cpio crypt csplit ctags cut date "
    "dc dd declare deroff dev df diff diff3 dircmp dirname do done du echo ed egrep elif else "
    "env esac eval ex exec exit expand export expr false fc fgrep fi file find fmt fold for "
    "function functions getconf getopt getopts grep gres hash head help history iconv id if in "
    "integer jobs join kill local lc let line ln logname look ls m4 mail mailx make man mkdir "
    "more mt mv newgrp nl nm nohup ntps od pack paste patch pathchk pax pcat perl pg pr print "
    "printf ps pwd read readonly red return rev rm rmdir sed select set sh shift size sleep "
    "sort spell split start stop strings strip stty sum suspend sync tail tar tee test then "
    "time times touch tr trap true tsort tty type typeset ulimit umask unalias uname "
    "uncompress unexpand uniq unpack unset until uudecode uuencode vi vim vpax wait wc whence "
    "which while who wpaste wstart xargs zcat";

const char* const kPerlWords =
    "NULL __FILE__ __LINE__ __PACKAGE__ __DATA__ __END__ AUTOLOAD BEGIN CORE DESTROY END EQ GE "
    "GT INIT LE LT NE CHECK abs accept alarm and atan2 bind binmode bless caller chdir chmod "
    "chomp chop chown chr chroot close closedir cmp connect continue cos crypt dbmclose dbmopen "
    "defined delete die do dump each else elsif endgrent endhostent endnetent endprotoent "
    "endpwent endservent eof eq eval exec exists exit exp fcntl fileno flock for foreach fork "
    "format formline ge getc getgrent getgrgid getgrnam gethostbyaddr gethostbyname "
    "gethostent getlogin getnetbyaddr getnetbyname getnetent getpeername getpgrp getppid "
    "getpriority getprotobyname getprotobynumber getprotoent getpwent getpwnam getpwuid "
    "getservbyname getservbyport getservent getsockname getsockopt glob gmtime goto grep gt hex "
    "if index int ioctl join keys kill last lc lcfirst le length link listen local localtime "
    "lock log lstat lt m map mkdir msgctl msgget msgrcv msgsnd my ne next no not oct open "
    "opendir or ord our pack package pipe pop pos print printf prototype push q qq qr "
    "quotemeta qw qx rand read readdir readline readlink readpipe recv redo ref rename require "
    "reset return reverse rewinddir rindex rmdir s say scalar seek seekdir select semctl semget "
    "semop send setgrent sethostent setnetent setpgrp";
const char* const kPerlWordsMore =
    " setpriority setprotoent setpwent setservent setsockopt shift shmctl shmget shmread "
    "shmwrite shutdown sin sleep socket socketpair sort splice split sprintf sqrt srand stat "
    "study sub substr symlink syscall sysopen sysread sysseek system syswrite tell telldir tie "
    "tied time times tr truncate uc ucfirst umask undef unless unlink unpack unshift untie "
    "until use utime values vec wait waitpid wantarray warn while write x xor y";

const char* const kJavaKeywords =
    "abstract assert boolean break byte case catch char class const continue default do double "
    "else extends final finally float for future generic goto if implements import inner "
    "instanceof int interface long native new null outer package private protected public rest "
    "return short static super switch synchronized this throw throws transient try var void "
    "volatile while";

const char* const kJavaScriptKeywords =
    "abstract boolean break byte case catch char class const continue debugger default delete "
    "do double else enum export extends final finally float for function goto if implements "
    "import in instanceof int interface long native new package private protected public "
    "return short static super switch synchronized this throw throws transient try typeof var "
    "void volatile while with";

const char* const kPythonKeywords =
    "and assert break class continue def del elif else except exec finally for from global if "
    "import in is lambda None not or pass print raise return try while yield";

const char* const kBatchCommands =
    "rem set if exist errorlevel for in do break call chcp cd chdir choice cls country ctty "
    "date del erase dir echo exit goto loadfix loadhigh mkdir md move path pause prompt rename "
    "ren rmdir rd shift time type ver verify vol com con lpt nul";

const char* const kResourceWords =
    "ACCELERATORS ALT AUTO3STATE AUTOCHECKBOX AUTORADIOBUTTON BEGIN BITMAP BLOCK BUTTON CAPTION "
    "CHARACTERISTICS CHECKBOX CLASS COMBOBOX CONTROL CTEXT CURSOR DEFPUSHBUTTON DIALOG DIALOGEX "
    "DISCARDABLE EDITTEXT END EXSTYLE FONT GROUPBOX ICON LANGUAGE LISTBOX LTEXT MENU MENUEX "
    "MENUITEM MESSAGETABLE POPUP PUSHBUTTON RADIOBUTTON RCDATA RTEXT SCROLLBAR SEPARATOR SHIFT "
    "STATE3 STRINGTABLE STYLE TEXTINCLUDE VALUE VERSION VERSIONINFO VIRTKEY";

// A run of style infos: each name once, or "count" times when given.
struct StyleRun
{
    const char* name;
    int count;
};

void AddStyles(wbEditorLanguage& language, std::initializer_list<StyleRun> runs)
{
    for (const StyleRun& run : runs)
        for (int i = 0; i < run.count; ++i)
            language.AddStyleInfo(run.name);
}

// Style number 5 (or the given one) carries the keyword list.
void AddCStyles(wbEditorLanguage& language, const wxString& keywords, bool cpp, bool rc = false)
{
    language.AddStyleInfo(wxT("Default"));
    language.AddStyleInfo(wxT("Comment"));
    language.AddStyleInfo(wxT("Comment line"));
    language.AddStyleInfo(wxT("Comment (doc)"));
    language.AddStyleInfo(wxT("Number"));
    language.AddStyleInfo(rc ? wxT("Default") : wxT("Keyword1"), keywords);
    AddStyles(language, {{"String", 1}, {"Character", 1}, {"UUID", 1}, {"Preprocessor", 1},
                         {"Operator", 1}, {"Identifier", 1}, {"String (EOL)", 1}});
    language.AddStyleInfo(cpp ? wxT("Script") : wxT("Default"));
    AddStyles(language, {{"Regular expression", 1}, {"Special comment", 1}, {"Keyword2", 1}});
    language.AddStyleInfo(wxT("Keyword3"), cpp ? wxString(kDocCommands) : wxString());
    language.AddStyleInfo(wxT("Error"));
    if (cpp)
        language.AddStyleInfo(wxT("Default"));
}

void AddMarkupStyles(wbEditorLanguage& language, bool html)
{
    language.AddStyleInfo(wxT("Default"));
    language.AddStyleInfo(wxT("Keyword1"), html ? wxString(kHtmlElements) : wxString());
    language.AddStyleInfo(wxT("Parameter"));
    language.AddStyleInfo(wxT("Keyword2"), html ? wxString(kHtmlAttributes) : wxString());
    AddStyles(language, {{"Identifier", 1}, {"Number", 1}, {"String", 1}, {"Character", 1},
                         {"Value", 1}, {"Comment", 1}, {"Label", 1}, {"Default", 1},
                         {"Identifier", 2}, {"Script", 3}, {"Parameter", 1}, {"UUID", 1},
                         {"Value", 1}, {"Default", 12}});
}

void AddScriptStyles(wbEditorLanguage& language, const wxString& keywords, const char* seventh)
{
    AddStyles(language, {{"Default", 1}, {"Error", 1}, {"Comment line", 1}, {"Comment", 1},
                         {"Number", 1}});
    language.AddStyleInfo(wxT("Keyword1"), keywords);
    AddStyles(language, {{"String", 1}, {seventh, 1}, {"Punctuation", 1}, {"Preprocessor", 1},
                         {"Operator", 1}, {"Identifier", 1}, {"Default", 5},
                         {"Regular expression", 1}, {"Default", 14}});
}

wbEditorLanguage* NewLanguage(wbEditorLanguageSettings& settings, const char* name, int lexer,
                              const char* patterns)
{
    return settings.AddLanguage(new wbEditorLanguage(name, lexer, patterns, 0));
}

// The output window and the debugger console read, they do not edit code.
void MakeConsoleLanguage(wbEditorLanguage& language)
{
    AddStyles(language, {{"Default", 5}});
    language.m_wordWrap = true;
    language.m_syntaxHighlighting = false;
    language.m_autoIndent = false;
    language.m_showLineNumbers = false;
}
}  // namespace

void wbEditorLanguageSettings::SetDefaults()
{
    AddCStyles(*NewLanguage(*this, "C++", wxSTC_LEX_CPP,
                            "*.c;*.cc;*.cpp;*.cxx;*.cs;*.h;*.hh;*.hpp;*.hxx;*.sma"),
               kCppKeywords, true);
    AddMarkupStyles(*NewLanguage(*this, "HTML", wxSTC_LEX_HTML,
                                 "*.html;*.htm;*.shtml;*.htd;*.htt;*.cfm;*.tpl;*.dtd;*.hta"),
                    true);
    AddMarkupStyles(*NewLanguage(*this, "XRC", wxSTC_LEX_HTML, "*.xrc;*.xml"), false);
    AddScriptStyles(*NewLanguage(*this, "Bash", wxSTC_LEX_PERL, "*.sh;*.bsh"), kBashCommands,
                    "String");

    wbEditorLanguage* batch = NewLanguage(*this, "Batch", wxSTC_LEX_BATCH, "*.bat;*.cmd;*.nt");
    batch->AddStyleInfo(wxT("Default"));
    batch->AddStyleInfo(wxT("Comment"));
    batch->AddStyleInfo(wxT("Keyword1"), kBatchCommands);
    AddStyles(*batch, {{"Label", 1}, {"Default", 1}, {"Command", 1}, {"Identifier", 1},
                       {"Operator", 1}});

    AddCStyles(*NewLanguage(*this, "Java", wxSTC_LEX_CPP, "*.java"), kJavaKeywords, false);
    AddCStyles(*NewLanguage(*this, "JavaScript", wxSTC_LEX_CPP, "*.js"), kJavaScriptKeywords,
               false);

    AddStyles(*NewLanguage(*this, "Make", wxSTC_LEX_MAKEFILE,
                           "Makefile;Makefile.in;makefile.*;configure.*;*.mak"),
              {{"Default", 1}, {"Comment", 1}, {"Preprocessor", 1}, {"Identifier", 1},
               {"Operator", 1}, {"String", 1}, {"String (EOL)", 1}});

    AddScriptStyles(*NewLanguage(*this, "Perl", wxSTC_LEX_PERL, "*.pl;*.pm;*.cgi;*.pod"),
                    wxString(kPerlWords) + kPerlWordsMore, "Character");

    // The resource-script words ride on the Python lexer's second keyword
    // set, as they always have; the RC language itself colours none.
    wbEditorLanguage* python = NewLanguage(*this, "Python", wxSTC_LEX_PYTHON, "*.py;*.pyw");
    AddStyles(*python, {{"Default", 1}, {"Comment line", 1}, {"Number", 1}, {"String", 1},
                        {"Character", 1}});
    python->AddStyleInfo(wxT("Keyword1"), kPythonKeywords);
    AddStyles(*python, {{"Default", 3}});
    python->AddStyleInfo(wxT("Default"), kResourceWords);
    AddStyles(*python, {{"Operator", 1}, {"Identifier", 1}, {"Default", 1}, {"String (EOL)", 1}});

    AddCStyles(*NewLanguage(*this, "RC", wxSTC_LEX_CPP, "*.rc;*.rc2;*.dlg"), wxString(), false,
               true);
    AddStyles(*NewLanguage(*this, "Text", wxSTC_LEX_NULL, "*.txt;*.log;*.lst;*.doc"),
              {{"Default", 5}});
    // Compiler output is read, not edited: the output window only appends.
    wbEditorLanguage* output = NewLanguage(*this, "Output", wxSTC_LEX_NULL, "");
    MakeConsoleLanguage(*output);
    output->m_readOnly = true;
    MakeConsoleLanguage(*NewLanguage(*this, "Debugger", wxSTC_LEX_NULL, ""));
    AddStyles(*NewLanguage(*this, "Default", wxSTC_LEX_NULL, "*.*"), {{"Default", 1}});
}
