<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CommandLineMessages</name>
    <message>
        <source>Name a printer with --printer (see --list-printers), or save the sheets with --pdf FILE.</source>
        <translation>Name a printer with --printer (see --list-printers), or save the sheets with --pdf FILE.</translation>
    </message>
    <message>
        <source>Start the print service (or restart the computer), then try again.</source>
        <translation>Start the print service (or restart the computer), then try again.</translation>
    </message>
    <message>
        <source>Wait a little, then try again.</source>
        <translation>Wait a little, then try again.</translation>
    </message>
    <message>
        <source>Name another printer with --printer (see --list-printers).</source>
        <translation>Name another printer with --printer (see --list-printers).</translation>
    </message>
    <message>
        <source>Check that the printer is switched on and ready, or name another printer with --printer.</source>
        <translation>Check that the printer is switched on and ready, or name another printer with --printer.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer, or name another printer with --printer.</source>
        <translation>Ask the person who looks after this computer, or name another printer with --printer.</translation>
    </message>
    <message>
        <source>Check the printer, or name another printer with --printer.</source>
        <translation>Check the printer, or name another printer with --printer.</translation>
    </message>
    <message>
        <source>Check the printer&apos;s settings in the print service, or name another printer with --printer.</source>
        <translation>Check the printer&apos;s settings in the print service, or name another printer with --printer.</translation>
    </message>
    <message>
        <source>Give %1 a file in a folder you can save in.</source>
        <translation>Give %1 a file in a folder you can save in.</translation>
    </message>
    <message>
        <source>Free some disk space, or give %1 a file on another disk.</source>
        <translation>Free some disk space, or give %1 a file on another disk.</translation>
    </message>
    <message>
        <source>Give %1 a file in another place.</source>
        <translation>Give %1 a file in another place.</translation>
    </message>
    <message>
        <source>Close other programs, then try again.</source>
        <translation>Close other programs, then try again.</translation>
    </message>
    <message>
        <source>Try again. If it happens again, please tell the makers of Numoria.</source>
        <translation>Try again. If it happens again, please tell the makers of Numoria.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was saved: &quot;%1&quot; is as it was before (%2 of the %3 sheets were ready).</source>
        <translation>Stopped. Nothing was saved: &quot;%1&quot; is as it was before (%2 of the %3 sheets were ready).</translation>
    </message>
    <message>
        <source>The sheet that was on its way may still come out.</source>
        <translation>The sheet that was on its way may still come out.</translation>
    </message>
    <message>
        <source>To print what is left of the same set:</source>
        <translation>To print what is left of the same set:</translation>
    </message>
    <message>
        <source>Stopped. The files of the first %1 of the %2 sheets are saved in &quot;%3&quot;.</source>
        <translation>Stopped. The files of the first %1 of the %2 sheets are saved in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Standard output could not be written%1.</source>
        <translation>Standard output could not be written%1.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>See numoria --help for the options.</source>
        <translation>See numoria --help for the options.</translation>
    </message>
    <message>
        <source>%1 is given more than once: give it once.</source>
        <translation>%1 is given more than once: give it once.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option. See numoria --help for the options.</source>
        <translation>&quot;%1&quot; is not an option. See numoria --help for the options.</translation>
    </message>
    <message>
        <source>--pdf and --print (or --printer) cannot be used together: the sheets go to one place.</source>
        <translation>--pdf and --print (or --printer) cannot be used together: the sheets go to one place.</translation>
    </message>
    <message>
        <source>--pdf-each and --pdf cannot be used together: the sheets go to one place.</source>
        <translation>--pdf-each and --pdf cannot be used together: the sheets go to one place.</translation>
    </message>
    <message>
        <source>--pdf-each and --print (or --printer) cannot be used together: the sheets go to one place.</source>
        <translation>--pdf-each and --print (or --printer) cannot be used together: the sheets go to one place.</translation>
    </message>
    <message>
        <source>--answer-key and --print-answer-key cannot be used together: the answer key goes to one place.</source>
        <translation>--answer-key and --print-answer-key cannot be used together: the answer key goes to one place.</translation>
    </message>
    <message>
        <source>--pdf and --answer-key name the same file: give the answer key a file of its own.</source>
        <translation>--pdf and --answer-key name the same file: give the answer key a file of its own.</translation>
    </message>
    <message>
        <source>Nothing to do: give --pdf FILE, --pdf-each DIR or --print, or --answer-key FILE or --print-answer-key. See numoria --help for the options.</source>
        <translation>Nothing to do: give --pdf FILE, --pdf-each DIR or --print, or --answer-key FILE or --print-answer-key. See numoria --help for the options.</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 needs the name of a file.</translation>
    </message>
    <message>
        <source>%1 %2: give a whole number from %3 to %4.</source>
        <translation>%1 %2: give a whole number from %3 to %4.</translation>
    </message>
    <message>
        <source>Save the sheets as one PDF file FILE (written whole or not at all).</source>
        <translation>Save the sheets as one PDF file FILE (written whole or not at all).</translation>
    </message>
    <message>
        <source>Save each sheet as a PDF file of its own in the folder DIR, named by the set and the sheet&apos;s number (numoria-482913-01.pdf to numoria-482913-36.pdf), each written whole.</source>
        <translation>Save each sheet as a PDF file of its own in the folder DIR, named by the set and the sheet&apos;s number (numoria-482913-01.pdf to numoria-482913-36.pdf), each written whole.</translation>
    </message>
    <message>
        <source>%1 needs the name of a folder.</source>
        <translation>%1 needs the name of a folder.</translation>
    </message>
    <message>
        <source>Print the sheets on the default printer, one print job per sheet. --print=PRINTER prints on PRINTER instead, like --printer.</source>
        <translation>Print the sheets on the default printer, one print job per sheet. --print=PRINTER prints on PRINTER instead, like --printer.</translation>
    </message>
    <message>
        <source>Print the sheets on the printer PRINTER (see --list-printers).</source>
        <translation>Print the sheets on the printer PRINTER (see --list-printers).</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer (see --list-printers).</source>
        <translation>--printer needs the name of a printer (see --list-printers).</translation>
    </message>
    <message>
        <source>How many sheets: N from 1 to 36 (sheets 1 to N of the set), or A-B: sheets A to B of the set. Default: 1.</source>
        <translation>How many sheets: N from 1 to 36 (sheets 1 to N of the set), or A-B: sheets A to B of the set. Default: 1.</translation>
    </message>
    <message>
        <source>--sheets %1: give a number of sheets from 1 to 36, or the sheets A-B of the set, with A and B from 1 to 36 and A not above B.</source>
        <translation>--sheets %1: give a number of sheets from 1 to 36, or the sheets A-B of the set, with A and B from 1 to 36 and A not above B.</translation>
    </message>
    <message>
        <source>Deal the set NUMBER (100000 to 999999) again. Default: a new set is dealt, and its number is told.</source>
        <translation>Deal the set NUMBER (100000 to 999999) again. Default: a new set is dealt, and its number is told.</translation>
    </message>
    <message>
        <source>--set %1: a set number has six digits, from %2 to %3.</source>
        <translation>--set %1: a set number has six digits, from %2 to %3.</translation>
    </message>
    <message>
        <source>Deal a set that practises one unit, NAME being one of %1 (all: the fourteen kinds, one of each). Default: all.</source>
        <translation>Deal a set that practises one unit, NAME being one of %1 (all: the fourteen kinds, one of each). Default: all.</translation>
    </message>
    <message>
        <source>--focus %1: the focuses are %2.</source>
        <translation>--focus %1: the focuses are %2.</translation>
    </message>
    <message>
        <source>Leave out the answers along the bottom edge of each sheet.</source>
        <translation>Leave out the answers along the bottom edge of each sheet.</translation>
    </message>
    <message>
        <source>Draw an answer box beside every problem.</source>
        <translation>Draw an answer box beside every problem.</translation>
    </message>
    <message>
        <source>Print the set and sheet number (such as 482913-12) on every sheet.</source>
        <translation>Print the set and sheet number (such as 482913-12) on every sheet.</translation>
    </message>
    <message>
        <source>Size fine-tune of the problem digits, from -16 to 16. Default: 0.</source>
        <translation>Size fine-tune of the problem digits, from -16 to 16. Default: 0.</translation>
    </message>
    <message>
        <source>Size fine-tune of the answer digits, from -16 to 16. Default: 0.</source>
        <translation>Size fine-tune of the answer digits, from -16 to 16. Default: 0.</translation>
    </message>
    <message>
        <source>Also save the answer key of the same sheets as the PDF file FILE.</source>
        <translation>Also save the answer key of the same sheets as the PDF file FILE.</translation>
    </message>
    <message>
        <source>Also print the answer key of the same sheets (on the printer of --print, or the default printer).</source>
        <translation>Also print the answer key of the same sheets (on the printer of --print, or the default printer).</translation>
    </message>
    <message>
        <source>The paper: %1 (B5 and B4 are the JIS sizes). Default: the printer&apos;s default paper; A4 for a PDF file.</source>
        <translation>The paper: %1 (B5 and B4 are the JIS sizes). Default: the printer&apos;s default paper; A4 for a PDF file.</translation>
    </message>
    <message>
        <source>--paper %1: the papers are %2.</source>
        <translation>--paper %1: the papers are %2.</translation>
    </message>
    <message>
        <source>Print across the paper (landscape).</source>
        <translation>Print across the paper (landscape).</translation>
    </message>
    <message>
        <source>List the names of the printers, one a line, then exit. Nothing is listed when there is no printer.</source>
        <translation>List the names of the printers, one a line, then exit. Nothing is listed when there is no printer.</translation>
    </message>
    <message>
        <source>Show the name of the default printer, then exit. Nothing is shown when there is none.</source>
        <translation>Show the name of the default printer, then exit. Nothing is shown when there is none.</translation>
    </message>
    <message>
        <source>Show these options, then exit.</source>
        <translation>Show these options, then exit.</translation>
    </message>
    <message>
        <source>Show the version, then exit.</source>
        <translation>Show the version, then exit.</translation>
    </message>
    <message>
        <source>Numoria prints arithmetic worksheets. Without options it opens its window; with options it prints or saves the sheets without a window, and exits.</source>
        <translation>Numoria prints arithmetic worksheets. Without options it opens its window; with options it prints or saves the sheets without a window, and exits.</translation>
    </message>
    <message>
        <source>sheet %1</source>
        <translation>sheet %1</translation>
    </message>
    <message>
        <source>sheets %1-%2</source>
        <translation>sheets %1-%2</translation>
    </message>
    <message>
        <source>the answer key of %1</source>
        <translation>the answer key of %1</translation>
    </message>
    <message>
        <source>Set %1, %2:</source>
        <translation>Set %1, %2:</translation>
    </message>
    <message>
        <source>Set %1: %2 saved to %3</source>
        <translation>Set %1: %2 saved to %3</translation>
    </message>
    <message>
        <source>Set %1: %2 handed to the printer &quot;%3&quot;</source>
        <translation>Set %1: %2 handed to the printer &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--printer %1: there is no printer of that name. The printers: %2.</source>
        <translation>--printer %1: there is no printer of that name. The printers: %2.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no %2 paper.</source>
        <translation>The printer &quot;%1&quot; has no %2 paper.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>There is no default printer.</translation>
    </message>
    <message>
        <source>There is no printer.</source>
        <translation>There is no printer.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together: %1 writes the sheets as text to standard output.</source>
        <translation>%1 and %2 cannot be used together: %1 writes the sheets as text to standard output.</translation>
    </message>
    <message>
        <source>Write the problems and answers of the sheets to standard output as UTF-8 text, one line a problem: the sheet&apos;s label, the problem&apos;s number, the problem and its answer, separated by tabs. Not with --pdf, --pdf-each, --print or an answer key.</source>
        <translation>Write the problems and answers of the sheets to standard output as UTF-8 text, one line a problem: the sheet&apos;s label, the problem&apos;s number, the problem and its answer, separated by tabs. Not with --pdf, --pdf-each, --print or an answer key.</translation>
    </message>
    <message>
        <source>List the units --focus takes, one a line in the window&apos;s order, then exit: the name, the grade (1 to 6, empty for all) and the title, separated by tabs.</source>
        <translation>List the units --focus takes, one a line in the window&apos;s order, then exit: the name, the grade (1 to 6, empty for all) and the title, separated by tabs.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a set&apos;s number, then the unit it practises</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Numoria cannot open its window: no display is set (neither DISPLAY nor WAYLAND_DISPLAY).</source>
        <translation>Numoria cannot open its window: no display is set (neither DISPLAY nor WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Numoria cannot open its window: the display &quot;%1&quot; cannot be reached.</source>
        <translation>Numoria cannot open its window: the display &quot;%1&quot; cannot be reached.</translation>
    </message>
    <message>
        <source>Without a window, Numoria saves worksheets as a PDF file with --pdf FILE, or prints them with --print; numoria --help tells all its options.</source>
        <translation>Without a window, Numoria saves worksheets as a PDF file with --pdf FILE, or prints them with --print; numoria --help tells all its options.</translation>
    </message>
</context>
<context>
    <name>PdfFileNames</name>
    <message>
        <source>answers</source>
        <comment>the answer key&apos;s file beside the sheets&apos; files: numoria-482913-answers.pdf</comment>
        <translation>answers</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>Numoria worksheets</source>
        <translation>Numoria worksheets</translation>
    </message>
    <message>
        <source>Numoria worksheet %1 of %2</source>
        <translation>Numoria worksheet %1 of %2</translation>
    </message>
    <message>
        <source>Numoria worksheets, set %1</source>
        <translation>Numoria worksheets, set %1</translation>
    </message>
    <message>
        <source>Numoria worksheet %1 of %2, set %3</source>
        <translation>Numoria worksheet %1 of %2, set %3</translation>
    </message>
    <message>
        <source>Numoria answer key, sheets %1-%2</source>
        <translation>Numoria answer key, sheets %1-%2</translation>
    </message>
    <message>
        <source>Numoria answer key, set %1, sheets %2-%3</source>
        <translation>Numoria answer key, set %1, sheets %2-%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a job&apos;s or a file&apos;s name, then the unit it practises</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PrintMessages</name>
    <message>
        <source>There is no printer to print on.</source>
        <translation>There is no printer to print on.</translation>
    </message>
    <message>
        <source>The print service of this computer is not running, or it stopped.</source>
        <translation>The print service of this computer is not running, or it stopped.</translation>
    </message>
    <message>
        <source>The print service of this computer does not answer.</source>
        <translation>The print service of this computer does not answer.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; no longer exists.</source>
        <translation>The printer &quot;%1&quot; no longer exists.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs at the moment.</source>
        <translation>The printer &quot;%1&quot; is not accepting print jobs at the moment.</translation>
    </message>
    <message>
        <source>The print service does not allow printing on &quot;%1&quot;.</source>
        <translation>The print service does not allow printing on &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be saved there.</source>
        <translation>The file &quot;%1&quot; cannot be saved there.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save &quot;%1&quot;.</source>
        <translation>There is not enough free space on the disk to save &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The computer ran out of memory.</source>
        <translation>The computer ran out of memory.</translation>
    </message>
    <message>
        <source>Nothing was saved; a file of that name from before is unchanged.</source>
        <translation>Nothing was saved; a file of that name from before is unchanged.</translation>
    </message>
    <message>
        <source>Sheets handed to the print queue before this: %1 of %2.</source>
        <translation>Sheets handed to the print queue before this: %1 of %2.</translation>
    </message>
    <message>
        <source>Saving sheet %1 of %2…</source>
        <translation>Saving sheet %1 of %2…</translation>
    </message>
    <message>
        <source>Printing sheet %1 of %2…</source>
        <translation>Printing sheet %1 of %2…</translation>
    </message>
    <message>
        <source>The print service of this computer is not running, or it stopped, so nothing can be printed on &quot;%1&quot;.</source>
        <translation>The print service of this computer is not running, or it stopped, so nothing can be printed on &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The print service of this computer does not answer about the printer &quot;%1&quot;.</source>
        <translation>The print service of this computer does not answer about the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the worksheet.</source>
        <translation>The printer &quot;%1&quot; did not take the worksheet.</translation>
    </message>
    <message>
        <source>The print service gave an answer Numoria does not understand when it handed a sheet to &quot;%1&quot;.</source>
        <translation>The print service gave an answer Numoria does not understand when it handed a sheet to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; failed.</source>
        <translation>Saving &quot;%1&quot; failed.</translation>
    </message>
    <message>
        <source>Numoria ran into a fault of its own while printing.</source>
        <translation>Numoria ran into a fault of its own while printing.</translation>
    </message>
    <message>
        <source>The print service said: %1</source>
        <translation>The print service said: %1</translation>
    </message>
    <message>
        <source>The system said: %1</source>
        <translation>The system said: %1</translation>
    </message>
    <message>
        <source>Saving the answer key…</source>
        <translation>Saving the answer key…</translation>
    </message>
    <message>
        <source>Printing the answer key…</source>
        <translation>Printing the answer key…</translation>
    </message>
    <message>
        <source>The sheet that was on its way may still come out later.</source>
        <translation>The sheet that was on its way may still come out later.</translation>
    </message>
    <message>
        <source>Sheets handed to the printer&apos;s driver before this: %1 of %2.</source>
        <translation>Sheets handed to the printer&apos;s driver before this: %1 of %2.</translation>
    </message>
    <message>
        <source>Sheets handed to the printer&apos;s driver: %1 of %2.</source>
        <translation>Sheets handed to the printer&apos;s driver: %1 of %2.</translation>
    </message>
    <message>
        <source>Sheets handed to the print queue: %1 of %2.</source>
        <translation>Sheets handed to the print queue: %1 of %2.</translation>
    </message>
    <message>
        <source>sheet %1</source>
        <translation>sheet %1</translation>
    </message>
    <message>
        <source>sheets %1–%2</source>
        <translation>sheets %1–%2</translation>
    </message>
    <message>
        <source>The files of the first %1 of the %2 sheets are saved, each whole; the file that failed is as it was before.</source>
        <translation>The files of the first %1 of the %2 sheets are saved, each whole; the file that failed is as it was before.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Printer setup</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sheets are still being printed. Stop after the sheet on its way and close Numoria?</source>
        <translation>Sheets are still being printed. Stop after the sheet on its way and close Numoria?</translation>
    </message>
    <message>
        <source>Stop after this sheet and close</source>
        <translation>Stop after this sheet and close</translation>
    </message>
    <message>
        <source>Keep printing</source>
        <translation>Keep printing</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds worksheets Numoria saved since it started. Write over them?</source>
        <translation>The file &quot;%1&quot; holds worksheets Numoria saved since it started. Write over them?</translation>
    </message>
    <message>
        <source>Write over them</source>
        <translation>Write over them</translation>
    </message>
    <message>
        <source>Choose another file</source>
        <translation>Choose another file</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of these names are there already. Write over them?</source>
        <translation>
            <numerusform>%n file of these names is there already. Write over it?</numerusform>
            <numerusform>%n files of these names are there already. Write over them?</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Keep them</translation>
    </message>
</context>
<context>
    <name>SetText</name>
    <message>
        <source>R</source>
        <comment>between a quotient and its remainder, as in 7 R 3</comment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>All fourteen kinds</source>
        <translation>All fourteen kinds</translation>
    </message>
    <message>
        <source>Decimals: + and −</source>
        <translation>Decimals: + and −</translation>
    </message>
    <message>
        <source>Fractions: + and −</source>
        <translation>Fractions: + and −</translation>
    </message>
    <message>
        <source>Fractions: ×</source>
        <translation>Fractions: ×</translation>
    </message>
    <message>
        <source>Fractions: ÷</source>
        <translation>Fractions: ÷</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>Whole numbers</translation>
    </message>
    <message>
        <source>Adding within 10</source>
        <translation>Adding within 10</translation>
    </message>
    <message>
        <source>Subtracting within 10</source>
        <translation>Subtracting within 10</translation>
    </message>
    <message>
        <source>Adding with carrying</source>
        <translation>Adding with carrying</translation>
    </message>
    <message>
        <source>Subtracting with borrowing</source>
        <translation>Subtracting with borrowing</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>Times tables</translation>
    </message>
    <message>
        <source>Dividing by the tables</source>
        <translation>Dividing by the tables</translation>
    </message>
    <message>
        <source>Dividing with a remainder</source>
        <translation>Dividing with a remainder</translation>
    </message>
    <message>
        <source>decimals + and −</source>
        <comment>after a set&apos;s number</comment>
        <translation>decimals + and −</translation>
    </message>
    <message>
        <source>fractions + and −</source>
        <comment>after a set&apos;s number</comment>
        <translation>fractions + and −</translation>
    </message>
    <message>
        <source>fractions ×</source>
        <comment>after a set&apos;s number</comment>
        <translation>fractions ×</translation>
    </message>
    <message>
        <source>fractions ÷</source>
        <comment>after a set&apos;s number</comment>
        <translation>fractions ÷</translation>
    </message>
    <message>
        <source>whole numbers</source>
        <comment>after a set&apos;s number</comment>
        <translation>whole numbers</translation>
    </message>
    <message>
        <source>adding within 10</source>
        <comment>after a set&apos;s number</comment>
        <translation>adding within 10</translation>
    </message>
    <message>
        <source>subtracting within 10</source>
        <comment>after a set&apos;s number</comment>
        <translation>subtracting within 10</translation>
    </message>
    <message>
        <source>adding with carrying</source>
        <comment>after a set&apos;s number</comment>
        <translation>adding with carrying</translation>
    </message>
    <message>
        <source>subtracting with borrowing</source>
        <comment>after a set&apos;s number</comment>
        <translation>subtracting with borrowing</translation>
    </message>
    <message>
        <source>times tables</source>
        <comment>after a set&apos;s number</comment>
        <translation>times tables</translation>
    </message>
    <message>
        <source>dividing by the tables</source>
        <comment>after a set&apos;s number</comment>
        <translation>dividing by the tables</translation>
    </message>
    <message>
        <source>dividing with a remainder</source>
        <comment>after a set&apos;s number</comment>
        <translation>dividing with a remainder</translation>
    </message>
    <message>
        <source>Grade %1</source>
        <translation>Grade %1</translation>
    </message>
    <message>
        <source>Column adding, 2 digits</source>
        <translation>Column adding, 2 digits</translation>
    </message>
    <message>
        <source>Column subtracting, 2 digits</source>
        <translation>Column subtracting, 2 digits</translation>
    </message>
    <message>
        <source>Column adding, 3 digits</source>
        <translation>Column adding, 3 digits</translation>
    </message>
    <message>
        <source>Column subtracting, 3 digits</source>
        <translation>Column subtracting, 3 digits</translation>
    </message>
    <message>
        <source>Column multiplying by 1 digit</source>
        <translation>Column multiplying by 1 digit</translation>
    </message>
    <message>
        <source>Column multiplying by 2 digits</source>
        <translation>Column multiplying by 2 digits</translation>
    </message>
    <message>
        <source>Long division by 1 digit</source>
        <translation>Long division by 1 digit</translation>
    </message>
    <message>
        <source>Long division by 2 digits</source>
        <translation>Long division by 2 digits</translation>
    </message>
    <message>
        <source>column adding, 2 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>column adding, 2 digits</translation>
    </message>
    <message>
        <source>column subtracting, 2 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>column subtracting, 2 digits</translation>
    </message>
    <message>
        <source>column adding, 3 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>column adding, 3 digits</translation>
    </message>
    <message>
        <source>column subtracting, 3 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>column subtracting, 3 digits</translation>
    </message>
    <message>
        <source>column multiplying by 1 digit</source>
        <comment>after a set&apos;s number</comment>
        <translation>column multiplying by 1 digit</translation>
    </message>
    <message>
        <source>column multiplying by 2 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>column multiplying by 2 digits</translation>
    </message>
    <message>
        <source>long division by 1 digit</source>
        <comment>after a set&apos;s number</comment>
        <translation>long division by 1 digit</translation>
    </message>
    <message>
        <source>long division by 2 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>long division by 2 digits</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>Choose a printer in printersetup, or choose printing to a PDF file there, then press GO again.</source>
        <translation>Choose a printer in printersetup, or choose printing to a PDF file there, then press GO again.</translation>
    </message>
    <message>
        <source>Restart the computer (or start its print service), then press GO again.</source>
        <translation>Restart the computer (or start its print service), then press GO again.</translation>
    </message>
    <message>
        <source>Wait a little and press GO again.</source>
        <translation>Wait a little and press GO again.</translation>
    </message>
    <message>
        <source>Choose a printer in printersetup, then press GO again.</source>
        <translation>Choose a printer in printersetup, then press GO again.</translation>
    </message>
    <message>
        <source>Check that the printer is switched on and ready, or choose another printer in printersetup, then press GO again.</source>
        <translation>Check that the printer is switched on and ready, or choose another printer in printersetup, then press GO again.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer, or choose another printer in printersetup.</source>
        <translation>Ask the person who looks after this computer, or choose another printer in printersetup.</translation>
    </message>
    <message>
        <source>Check the printer, or choose another printer in printersetup, then press GO again.</source>
        <translation>Check the printer, or choose another printer in printersetup, then press GO again.</translation>
    </message>
    <message>
        <source>Check the printer&apos;s settings in the print service, or choose another printer in printersetup, then press GO again.</source>
        <translation>Check the printer&apos;s settings in the print service, or choose another printer in printersetup, then press GO again.</translation>
    </message>
    <message>
        <source>Choose a folder you can save in with printersetup, then press GO again.</source>
        <translation>Choose a folder you can save in with printersetup, then press GO again.</translation>
    </message>
    <message>
        <source>Free some disk space, or choose another place in printersetup, then press GO again.</source>
        <translation>Free some disk space, or choose another place in printersetup, then press GO again.</translation>
    </message>
    <message>
        <source>Choose another place in printersetup, then press GO again.</source>
        <translation>Choose another place in printersetup, then press GO again.</translation>
    </message>
    <message>
        <source>Close other programs, then press GO again.</source>
        <translation>Close other programs, then press GO again.</translation>
    </message>
    <message>
        <source>Press GO again. If it happens again, please tell the makers of Numoria.</source>
        <translation>Press GO again. If it happens again, please tell the makers of Numoria.</translation>
    </message>
    <message>
        <source>Free some disk space, or save them in another place.</source>
        <translation>Free some disk space, or save them in another place.</translation>
    </message>
    <message>
        <source>Save them in a folder you can save in.</source>
        <translation>Save them in a folder you can save in.</translation>
    </message>
    <message>
        <source>Save them in another place.</source>
        <translation>Save them in another place.</translation>
    </message>
    <message>
        <source>Press &quot;Print the rest&quot; to save %1: it asks where.</source>
        <translation>Press &quot;Print the rest&quot; to save %1: it asks where.</translation>
    </message>
    <message>
        <source>Start the print service of this computer, or ask the person who looks after it to.</source>
        <translation>Start the print service of this computer, or ask the person who looks after it to.</translation>
    </message>
    <message>
        <source>Wait a little.</source>
        <translation>Wait a little.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to set the printer up again.</source>
        <translation>Ask the person who looks after this computer to set the printer up again.</translation>
    </message>
    <message>
        <source>Check that the printer is switched on and ready.</source>
        <translation>Check that the printer is switched on and ready.</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer.</source>
        <translation>Ask the person who looks after this computer.</translation>
    </message>
    <message>
        <source>Check the printer.</source>
        <translation>Check the printer.</translation>
    </message>
    <message>
        <source>Check the printer&apos;s settings in the print service.</source>
        <translation>Check the printer&apos;s settings in the print service.</translation>
    </message>
    <message>
        <source>Close other programs.</source>
        <translation>Close other programs.</translation>
    </message>
    <message>
        <source>Press &quot;Print the rest&quot; to print %1.</source>
        <translation>Press &quot;Print the rest&quot; to print %1.</translation>
    </message>
    <message>
        <source>Then press &quot;Print the rest&quot; to print %1.</source>
        <translation>Then press &quot;Print the rest&quot; to print %1.</translation>
    </message>
    <message>
        <source>The rest begins with the sheet that may still come out, so it may come out twice.</source>
        <translation>The rest begins with the sheet that may still come out, so it may come out twice.</translation>
    </message>
    <message>
        <source>If it happens again, please tell the makers of Numoria.</source>
        <translation>If it happens again, please tell the makers of Numoria.</translation>
    </message>
    <message>
        <source>Press &quot;Print the rest&quot; to save %1 in a new file.</source>
        <translation>Press &quot;Print the rest&quot; to save %1 in a new file.</translation>
    </message>
    <message>
        <source>Press &quot;Print the rest&quot; to print %1 with the same settings.</source>
        <translation>Press &quot;Print the rest&quot; to print %1 with the same settings.</translation>
    </message>
    <message>
        <source>Print the rest</source>
        <translation>Print the rest</translation>
    </message>
    <message>
        <source>-answers</source>
        <comment>added to the name of the sheets&apos; file for the answer key&apos;s</comment>
        <translation>-answers</translation>
    </message>
    <message>
        <source>Save the answer key</source>
        <translation>Save the answer key</translation>
    </message>
    <message>
        <source>Save the rest of the sheets</source>
        <translation>Save the rest of the sheets</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds the sheets saved before. Choose another file for the rest.</source>
        <translation>The file &quot;%1&quot; holds the sheets saved before. Choose another file for the rest.</translation>
    </message>
    <message>
        <source>%1 of set %2</source>
        <comment>%1: the sheets, as in &quot;sheets 13–36&quot;</comment>
        <translation>%1 of set %2</translation>
    </message>
    <message>
        <source>Saving was stopped before the first sheet. Nothing was saved.</source>
        <translation>Saving was stopped before the first sheet. Nothing was saved.</translation>
    </message>
    <message>
        <source>Saving was stopped. The file &quot;%1&quot; holds the first %2 of the %3 sheets.</source>
        <translation>Saving was stopped. The file &quot;%1&quot; holds the first %2 of the %3 sheets.</translation>
    </message>
    <message>
        <source>Printing was stopped.</source>
        <translation>Printing was stopped.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Waiting for the print service…</source>
        <translation>Waiting for the print service…</translation>
    </message>
    <message>
        <source>Stopping after this sheet…</source>
        <translation>Stopping after this sheet…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>The folder for one PDF file a sheet</source>
        <translation>The folder for one PDF file a sheet</translation>
    </message>
    <message>
        <source>Press &quot;Print the rest&quot; to save %1 beside them.</source>
        <translation>Press &quot;Print the rest&quot; to save %1 beside them.</translation>
    </message>
    <message>
        <source>Saving was stopped. The files of the first %1 of the %2 sheets are saved in the folder &quot;%3&quot;.</source>
        <translation>Saving was stopped. The files of the first %1 of the %2 sheets are saved in the folder &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>numoria::FocusBox</name>
    <message>
        <source>Problems</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>The heading of grade %1&apos;s units, not one to choose</source>
        <translation>The heading of grade %1&apos;s units, not one to choose</translation>
    </message>
</context>
<context>
    <name>numoria::MainWindow</name>
    <message>
        <source>Sheets</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>Makes new problems and prints as many sheets as set</source>
        <translation>Makes new problems and prints as many sheets as set</translation>
    </message>
    <message>
        <source>Prints the answers along the bottom of every sheet</source>
        <translation>Prints the answers along the bottom of every sheet</translation>
    </message>
    <message>
        <source>With answers</source>
        <translation>With answers</translation>
    </message>
    <message>
        <source>Draws a box beside every problem for the pupil&apos;s answer</source>
        <translation>Draws a box beside every problem for the pupil&apos;s answer</translation>
    </message>
    <message>
        <source>Answer boxes</source>
        <translation>Answer boxes</translation>
    </message>
    <message>
        <source>Chooses the printer, the paper size and the orientation</source>
        <translation>Chooses the printer, the paper size and the orientation</translation>
    </message>
    <message>
        <source>Problem digit size</source>
        <translation>Problem digit size</translation>
    </message>
    <message>
        <source>Answer digit size</source>
        <translation>Answer digit size</translation>
    </message>
    <message>
        <source>The number of the set the last GO printed: the same number prints the same sheets again</source>
        <translation>The number of the set the last GO printed: the same number prints the same sheets again</translation>
    </message>
    <message>
        <source>Prints the set number and the sheet&apos;s number, such as 482913-12, at the top of every sheet</source>
        <translation>Prints the set number and the sheet&apos;s number, such as 482913-12, at the top of every sheet</translation>
    </message>
    <message>
        <source>Sheet numbers</source>
        <translation>Sheet numbers</translation>
    </message>
    <message>
        <source>Print again…</source>
        <translation>Print again…</translation>
    </message>
    <message>
        <source>Prints sheets of a set again, or their answer key, by the set number</source>
        <translation>Prints sheets of a set again, or their answer key, by the set number</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>No set printed yet</source>
        <translation>No set printed yet</translation>
    </message>
    <message>
        <source>How many sheets GO prints, from 1 to %1</source>
        <translation>How many sheets GO prints, from 1 to %1</translation>
    </message>
    <message>
        <source>Makes the digits of the problems smaller or larger, from −%1 to %1</source>
        <translation>Makes the digits of the problems smaller or larger, from −%1 to %1</translation>
    </message>
    <message>
        <source>Makes the digits of the answers smaller or larger, from −%1 to %1</source>
        <translation>Makes the digits of the answers smaller or larger, from −%1 to %1</translation>
    </message>
    <message>
        <source>Which problems the sheets of the sets GO deals practise</source>
        <translation>Which problems the sheets of the sets GO deals practise</translation>
    </message>
    <message>
        <source>Set %1 · %2</source>
        <translation>Set %1 · %2</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Deals a new set as GO does and saves it as PDF: one file, or one file a sheet</source>
        <translation>Deals a new set as GO does and saves it as PDF: one file, or one file a sheet</translation>
    </message>
</context>
<context>
    <name>numoria::PdfSaveDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>One file</translation>
    </message>
    <message>
        <source>Saves every sheet as a page of one PDF file</source>
        <translation>Saves every sheet as a page of one PDF file</translation>
    </message>
    <message>
        <source>One file a sheet</source>
        <translation>One file a sheet</translation>
    </message>
    <message>
        <source>Saves each sheet as a PDF file of its own in a folder, named by its number in the set</source>
        <translation>Saves each sheet as a PDF file of its own in a folder, named by its number in the set</translation>
    </message>
    <message>
        <source>Save the answer key too</source>
        <translation>Save the answer key too</translation>
    </message>
    <message>
        <source>Saves the answer key of the sheets as a PDF file beside them</source>
        <translation>Saves the answer key of the sheets as a PDF file beside them</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>numoria::PrintAgainDialog</name>
    <message>
        <source>Set number</source>
        <translation>Set number</translation>
    </message>
    <message>
        <source>First sheet</source>
        <translation>First sheet</translation>
    </message>
    <message>
        <source>Last sheet</source>
        <translation>Last sheet</translation>
    </message>
    <message>
        <source>%1: type the six digits of the set, as the window shows them after GO.</source>
        <translation>%1: type the six digits of the set, as the window shows them after GO.</translation>
    </message>
    <message>
        <source>%1: a set number is six digits, from 100000 to 999999.</source>
        <translation>%1: a set number is six digits, from 100000 to 999999.</translation>
    </message>
    <message>
        <source>%1: type a sheet number from 1 to 36.</source>
        <translation>%1: type a sheet number from 1 to 36.</translation>
    </message>
    <message>
        <source>%1 (%2) comes after %3 (%4): the first sheet cannot be later than the last.</source>
        <translation>%1 (%2) comes after %3 (%4): the first sheet cannot be later than the last.</translation>
    </message>
    <message>
        <source>Print again</source>
        <translation>Print again</translation>
    </message>
    <message>
        <source>The same set number prints the same sheets again.</source>
        <translation>The same set number prints the same sheets again.</translation>
    </message>
    <message>
        <source>The six-digit number of the set, as the window shows it after GO</source>
        <translation>The six-digit number of the set, as the window shows it after GO</translation>
    </message>
    <message>
        <source>No GO yet: type a set number</source>
        <translation>No GO yet: type a set number</translation>
    </message>
    <message>
        <source>The first sheet printed, from 1 to 36</source>
        <translation>The first sheet printed, from 1 to 36</translation>
    </message>
    <message>
        <source>The last sheet printed, from 1 to 36</source>
        <translation>The last sheet printed, from 1 to 36</translation>
    </message>
    <message>
        <source>Problem with the fields</source>
        <translation>Problem with the fields</translation>
    </message>
    <message>
        <source>Print the sheets</source>
        <translation>Print the sheets</translation>
    </message>
    <message>
        <source>Prints these sheets of the set again, as GO printed them</source>
        <translation>Prints these sheets of the set again, as GO printed them</translation>
    </message>
    <message>
        <source>Print the answer key</source>
        <translation>Print the answer key</translation>
    </message>
    <message>
        <source>Prints the answers of these sheets, several sheets to a page</source>
        <translation>Prints the answers of these sheets, several sheets to a page</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Which problems the sheets of the set practise, as GO dealt it</source>
        <translation>Which problems the sheets of the set practise, as GO dealt it</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Saves these sheets of the set, or their answer key too, as PDF</source>
        <translation>Saves these sheets of the set, or their answer key too, as PDF</translation>
    </message>
</context>
<context>
    <name>numoria::SheetMiniature</name>
    <message>
        <source>Preview of the printed sheet</source>
        <translation>Preview of the printed sheet</translation>
    </message>
    <message>
        <source>A sample sheet as GO prints it with the current settings and paper. Press Enter or Space to see it larger.</source>
        <translation>A sample sheet as GO prints it with the current settings and paper. Press Enter or Space to see it larger.</translation>
    </message>
    <message>
        <source>A sample sheet as GO prints it now. Click to see it larger.</source>
        <translation>A sample sheet as GO prints it now. Click to see it larger.</translation>
    </message>
</context>
<context>
    <name>numoria::SheetPreviewWindow</name>
    <message>
        <source>Print preview</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>&lt; Previous sample</source>
        <translation>&lt; Previous sample</translation>
    </message>
    <message>
        <source>Previous sample sheet</source>
        <translation>Previous sample sheet</translation>
    </message>
    <message>
        <source>Show the sample sheet before this one</source>
        <translation>Show the sample sheet before this one</translation>
    </message>
    <message>
        <source>Which sample sheet is shown</source>
        <translation>Which sample sheet is shown</translation>
    </message>
    <message>
        <source>Next sample &gt;</source>
        <translation>Next sample &gt;</translation>
    </message>
    <message>
        <source>Next sample sheet</source>
        <translation>Next sample sheet</translation>
    </message>
    <message>
        <source>Show the next of the 36 sample sheets</source>
        <translation>Show the next of the 36 sample sheets</translation>
    </message>
    <message>
        <source>The paper GO prints on</source>
        <translation>The paper GO prints on</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Show the sheet smaller (Ctrl+-)</source>
        <translation>Show the sheet smaller (Ctrl+-)</translation>
    </message>
    <message>
        <source>The size of the sheet on the screen</source>
        <translation>The size of the sheet on the screen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Show the sheet larger (Ctrl++)</source>
        <translation>Show the sheet larger (Ctrl++)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Fit the sheet to the window</source>
        <translation>Fit the sheet to the window</translation>
    </message>
    <message>
        <source>Show the whole sheet in the window</source>
        <translation>Show the whole sheet in the window</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Show the sheet at the size it is printed (Ctrl+0)</source>
        <translation>Show the sheet at the size it is printed (Ctrl+0)</translation>
    </message>
    <message>
        <source>Sample sheet</source>
        <translation>Sample sheet</translation>
    </message>
    <message>
        <source>The sample sheet as GO prints it with the current settings and paper.</source>
        <translation>The sample sheet as GO prints it with the current settings and paper.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>This is a sample. GO prints new problems with these settings.</source>
        <translation>This is a sample. GO prints new problems with these settings.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close the preview</source>
        <translation>Close the preview</translation>
    </message>
    <message>
        <source>Sample sheet %1 of %2</source>
        <translation>Sample sheet %1 of %2</translation>
    </message>
    <message>
        <source>%1, landscape</source>
        <translation>%1, landscape</translation>
    </message>
    <message>
        <source>%1, portrait</source>
        <translation>%1, portrait</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Parts of this sheet run into each other (marked in red).</source>
        <translation>Parts of this sheet run into each other (marked in red).</translation>
    </message>
    <message numerus="yes">
        <source>Parts of %n of the 36 sample sheets run into each other, though not on this one.</source>
        <translation>
            <numerusform>Parts of %n of the 36 sample sheets run into each other, though not on this one.</numerusform>
            <numerusform>Parts of %n of the 36 sample sheets run into each other, though not on this one.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a smaller problem digit size and answer digit size.</source>
        <translation>Choose a smaller problem digit size and answer digit size.</translation>
    </message>
    <message>
        <source>Choose a smaller problem digit size.</source>
        <translation>Choose a smaller problem digit size.</translation>
    </message>
    <message>
        <source>Choose a smaller problem digit size, or turn the answer boxes off.</source>
        <translation>Choose a smaller problem digit size, or turn the answer boxes off.</translation>
    </message>
    <message>
        <source>Choose a smaller answer digit size.</source>
        <translation>Choose a smaller answer digit size.</translation>
    </message>
    <message>
        <source>Turn the answer boxes off, or choose other paper.</source>
        <translation>Turn the answer boxes off, or choose other paper.</translation>
    </message>
    <message>
        <source>Choose a smaller answer digit size, or turn the sheet numbers off.</source>
        <translation>Choose a smaller answer digit size, or turn the sheet numbers off.</translation>
    </message>
</context>
</TS>
