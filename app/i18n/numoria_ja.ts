<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CommandLineMessages</name>
    <message>
        <source>Name a printer with --printer (see --list-printers), or save the sheets with --pdf FILE.</source>
        <translation>--printer でプリンターを指定するか(--list-printers を参照)、--pdf FILE でシートを保存してください。</translation>
    </message>
    <message>
        <source>Start the print service (or restart the computer), then try again.</source>
        <translation>印刷サービスを起動して(またはパソコンを再起動して)から、もう一度実行してください。</translation>
    </message>
    <message>
        <source>Wait a little, then try again.</source>
        <translation>しばらく待ってから、もう一度実行してください。</translation>
    </message>
    <message>
        <source>Name another printer with --printer (see --list-printers).</source>
        <translation>--printer で別のプリンターを指定してください(--list-printers を参照)。</translation>
    </message>
    <message>
        <source>Check that the printer is switched on and ready, or name another printer with --printer.</source>
        <translation>プリンターの電源が入っていて印刷できる状態か確かめるか、--printer で別のプリンターを指定してください。</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer, or name another printer with --printer.</source>
        <translation>このパソコンを管理している人に相談するか、--printer で別のプリンターを指定してください。</translation>
    </message>
    <message>
        <source>Check the printer, or name another printer with --printer.</source>
        <translation>プリンターを確かめるか、--printer で別のプリンターを指定してください。</translation>
    </message>
    <message>
        <source>Check the printer&apos;s settings in the print service, or name another printer with --printer.</source>
        <translation>印刷サービスでプリンターの設定を確かめるか、--printer で別のプリンターを指定してください。</translation>
    </message>
    <message>
        <source>Give %1 a file in a folder you can save in.</source>
        <translation>%1 に、保存できるフォルダーのファイルを指定してください。</translation>
    </message>
    <message>
        <source>Free some disk space, or give %1 a file on another disk.</source>
        <translation>ディスクの空きを増やすか、%1 に別のディスクのファイルを指定してください。</translation>
    </message>
    <message>
        <source>Give %1 a file in another place.</source>
        <translation>%1 に別の場所のファイルを指定してください。</translation>
    </message>
    <message>
        <source>Close other programs, then try again.</source>
        <translation>ほかのプログラムを閉じてから、もう一度実行してください。</translation>
    </message>
    <message>
        <source>Try again. If it happens again, please tell the makers of Numoria.</source>
        <translation>もう一度実行してください。また起きるときは、Numoria の作者に知らせてください。</translation>
    </message>
    <message>
        <source>Stopped. Nothing was saved: &quot;%1&quot; is as it was before (%2 of the %3 sheets were ready).</source>
        <translation>中止しました。何も保存していません。「%1」は前のままです(%3枚のうち%2枚までできていました)。</translation>
    </message>
    <message>
        <source>The sheet that was on its way may still come out.</source>
        <translation>送っている途中だったプリントが、あとから印刷されることがあります。</translation>
    </message>
    <message>
        <source>To print what is left of the same set:</source>
        <translation>同じセットの残りを印刷するには:</translation>
    </message>
    <message>
        <source>Stopped. The files of the first %1 of the %2 sheets are saved in &quot;%3&quot;.</source>
        <translation>止めました。%2 枚のうち最初の %1 枚のファイルは「%3」に保存されています。</translation>
    </message>
    <message>
        <source>Standard output could not be written%1.</source>
        <translation>標準出力に書き込めませんでした%1。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>中止しました。</translation>
    </message>
    <message>
        <source>See numoria --help for the options.</source>
        <translation>オプションは numoria --help で確認できます。</translation>
    </message>
    <message>
        <source>%1 is given more than once: give it once.</source>
        <translation>%1 が 2 回以上指定されています。1 回だけ指定してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option. See numoria --help for the options.</source>
        <translation>「%1」はオプションではありません。オプションは numoria --help で確認できます。</translation>
    </message>
    <message>
        <source>--pdf and --print (or --printer) cannot be used together: the sheets go to one place.</source>
        <translation>--pdf と --print(または --printer)は一緒に使えません。シートの出力先は 1 つです。</translation>
    </message>
    <message>
        <source>--pdf-each and --pdf cannot be used together: the sheets go to one place.</source>
        <translation>--pdf-each と --pdf は一緒に使えません。シートの出力先は 1 つです。</translation>
    </message>
    <message>
        <source>--pdf-each and --print (or --printer) cannot be used together: the sheets go to one place.</source>
        <translation>--pdf-each と --print(または --printer)は一緒に使えません。シートの出力先は 1 つです。</translation>
    </message>
    <message>
        <source>--answer-key and --print-answer-key cannot be used together: the answer key goes to one place.</source>
        <translation>--answer-key と --print-answer-key は一緒に使えません。解答一覧の出力先は 1 つです。</translation>
    </message>
    <message>
        <source>--pdf and --answer-key name the same file: give the answer key a file of its own.</source>
        <translation>--pdf と --answer-key が同じファイルです。解答一覧には別のファイル名を指定してください。</translation>
    </message>
    <message>
        <source>Nothing to do: give --pdf FILE, --pdf-each DIR or --print, or --answer-key FILE or --print-answer-key. See numoria --help for the options.</source>
        <translation>出力先がありません。--pdf FILE か --pdf-each DIR か --print、または --answer-key FILE か --print-answer-key を指定してください。オプションは numoria --help で確認できます。</translation>
    </message>
    <message>
        <source>%1 needs the name of a file.</source>
        <translation>%1 にはファイル名が必要です。</translation>
    </message>
    <message>
        <source>%1 %2: give a whole number from %3 to %4.</source>
        <translation>%1 %2: %3〜%4 の整数を指定してください。</translation>
    </message>
    <message>
        <source>Save the sheets as one PDF file FILE (written whole or not at all).</source>
        <translation>シートを 1 つの PDF ファイル FILE に保存します(全部書けたときだけ保存されます)。</translation>
    </message>
    <message>
        <source>Save each sheet as a PDF file of its own in the folder DIR, named by the set and the sheet&apos;s number (numoria-482913-01.pdf to numoria-482913-36.pdf), each written whole.</source>
        <translation>シートを 1 枚ずつ、セット番号とシート番号を名前にした PDF ファイルとしてフォルダー DIR に保存します(numoria-482913-01.pdf〜numoria-482913-36.pdf。1 つずつ全部書けたときだけ保存されます)。</translation>
    </message>
    <message>
        <source>%1 needs the name of a folder.</source>
        <translation>%1 にはフォルダー名が必要です。</translation>
    </message>
    <message>
        <source>Print the sheets on the default printer, one print job per sheet. --print=PRINTER prints on PRINTER instead, like --printer.</source>
        <translation>シートを既定のプリンターで印刷します(1 枚ごとに 1 つの印刷ジョブ)。--print=PRINTER とすると、--printer と同じく PRINTER で印刷します。</translation>
    </message>
    <message>
        <source>Print the sheets on the printer PRINTER (see --list-printers).</source>
        <translation>シートをプリンター PRINTER で印刷します(--list-printers を参照)。</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer (see --list-printers).</source>
        <translation>--printer にはプリンター名が必要です(--list-printers を参照)。</translation>
    </message>
    <message>
        <source>How many sheets: N from 1 to 36 (sheets 1 to N of the set), or A-B: sheets A to B of the set. Default: 1.</source>
        <translation>シートの枚数: N は 1〜36(セットの 1〜N 枚目)、または A-B でセットの A〜B 枚目。既定値: 1。</translation>
    </message>
    <message>
        <source>--sheets %1: give a number of sheets from 1 to 36, or the sheets A-B of the set, with A and B from 1 to 36 and A not above B.</source>
        <translation>--sheets %1: シートの枚数 1〜36、またはセットの A-B 枚目(A と B は 1〜36、A は B 以下)を指定してください。</translation>
    </message>
    <message>
        <source>Deal the set NUMBER (100000 to 999999) again. Default: a new set is dealt, and its number is told.</source>
        <translation>セット番号 NUMBER(100000〜999999)のセットをもう一度作ります。既定: 新しいセットを作り、その番号を表示します。</translation>
    </message>
    <message>
        <source>--set %1: a set number has six digits, from %2 to %3.</source>
        <translation>--set %1: セット番号は %2〜%3 の 6 桁の数です。</translation>
    </message>
    <message>
        <source>Deal a set that practises one unit, NAME being one of %1 (all: the fourteen kinds, one of each). Default: all.</source>
        <translation>ひとつの単元を練習するセットを作ります。NAME は %1 のどれか(all は 14 種類を 1 問ずつ)。既定値: all。</translation>
    </message>
    <message>
        <source>--focus %1: the focuses are %2.</source>
        <translation>--focus %1: 問題は %2 のどれかです。</translation>
    </message>
    <message>
        <source>Leave out the answers along the bottom edge of each sheet.</source>
        <translation>各シートの下端に答えを印刷しません。</translation>
    </message>
    <message>
        <source>Draw an answer box beside every problem.</source>
        <translation>各問題の横に解答欄を描きます。</translation>
    </message>
    <message>
        <source>Print the set and sheet number (such as 482913-12) on every sheet.</source>
        <translation>各シートにセット番号とシート番号(例: 482913-12)を印刷します。</translation>
    </message>
    <message>
        <source>Size fine-tune of the problem digits, from -16 to 16. Default: 0.</source>
        <translation>問題の数字の大きさの微調整、-16〜16。既定値: 0。</translation>
    </message>
    <message>
        <source>Size fine-tune of the answer digits, from -16 to 16. Default: 0.</source>
        <translation>答えの数字の大きさの微調整、-16〜16。既定値: 0。</translation>
    </message>
    <message>
        <source>Also save the answer key of the same sheets as the PDF file FILE.</source>
        <translation>同じシートの解答一覧も PDF ファイル FILE に保存します。</translation>
    </message>
    <message>
        <source>Also print the answer key of the same sheets (on the printer of --print, or the default printer).</source>
        <translation>同じシートの解答一覧も印刷します(--print のプリンター、または既定のプリンターで)。</translation>
    </message>
    <message>
        <source>The paper: %1 (B5 and B4 are the JIS sizes). Default: the printer&apos;s default paper; A4 for a PDF file.</source>
        <translation>用紙: %1(B5 と B4 は JIS 規格)。既定: プリンターの既定の用紙、PDF ファイルでは A4。</translation>
    </message>
    <message>
        <source>--paper %1: the papers are %2.</source>
        <translation>--paper %1: 用紙は %2 のどれかです。</translation>
    </message>
    <message>
        <source>Print across the paper (landscape).</source>
        <translation>用紙を横向きにして印刷します。</translation>
    </message>
    <message>
        <source>List the names of the printers, one a line, then exit. Nothing is listed when there is no printer.</source>
        <translation>プリンターの名前を 1 行に 1 つずつ表示して終了します。プリンターがないときは何も表示しません。</translation>
    </message>
    <message>
        <source>Show the name of the default printer, then exit. Nothing is shown when there is none.</source>
        <translation>既定のプリンターの名前を表示して終了します。ないときは何も表示しません。</translation>
    </message>
    <message>
        <source>Show these options, then exit.</source>
        <translation>このオプション一覧を表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version, then exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Numoria prints arithmetic worksheets. Without options it opens its window; with options it prints or saves the sheets without a window, and exits.</source>
        <translation>Numoria は計算プリントを印刷します。オプションなしではウィンドウを開きます。オプションを付けるとウィンドウなしでシートを印刷または保存し、終了します。</translation>
    </message>
    <message>
        <source>sheet %1</source>
        <translation>%1 枚目のシート</translation>
    </message>
    <message>
        <source>sheets %1-%2</source>
        <translation>%1〜%2 枚目のシート</translation>
    </message>
    <message>
        <source>the answer key of %1</source>
        <translation>%1の解答一覧</translation>
    </message>
    <message>
        <source>Set %1, %2:</source>
        <translation>セット %1、%2:</translation>
    </message>
    <message>
        <source>Set %1: %2 saved to %3</source>
        <translation>セット %1: %2を %3 に保存しました</translation>
    </message>
    <message>
        <source>Set %1: %2 handed to the printer &quot;%3&quot;</source>
        <translation>セット %1: %2をプリンター「%3」に送りました</translation>
    </message>
    <message>
        <source>--printer %1: there is no printer of that name. The printers: %2.</source>
        <translation>--printer %1: その名前のプリンターはありません。プリンター: %2。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no %2 paper.</source>
        <translation>プリンター「%1」には %2 の用紙がありません。</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>既定のプリンターはありません。</translation>
    </message>
    <message>
        <source>There is no printer.</source>
        <translation>プリンターがありません。</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together: %1 writes the sheets as text to standard output.</source>
        <translation>%1 と %2 は一緒に使えません。%1 はシートをテキストとして標準出力に書き出します。</translation>
    </message>
    <message>
        <source>Write the problems and answers of the sheets to standard output as UTF-8 text, one line a problem: the sheet&apos;s label, the problem&apos;s number, the problem and its answer, separated by tabs. Not with --pdf, --pdf-each, --print or an answer key.</source>
        <translation>シートの問題と答えを UTF-8 のテキストとして標準出力に書き出します。1 行に 1 問ずつ、シートのラベル、問題の番号、問題、答えをタブで区切ります。--pdf、--pdf-each、--print、解答一覧とは一緒に使えません。</translation>
    </message>
    <message>
        <source>List the units --focus takes, one a line in the window&apos;s order, then exit: the name, the grade (1 to 6, empty for all) and the title, separated by tabs.</source>
        <translation>--focus で指定できる単元を、ウィンドウと同じ順に 1 行に 1 つずつ表示して終了します。名前、学年(1〜6。all は空)、題名をタブで区切ります。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a set&apos;s number, then the unit it practises</comment>
        <translation>%1・%2</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Numoria cannot open its window: no display is set (neither DISPLAY nor WAYLAND_DISPLAY).</source>
        <translation>Numoria のウィンドウを開けません。表示先の画面が設定されていません（DISPLAY も WAYLAND_DISPLAY もありません）。</translation>
    </message>
    <message>
        <source>Numoria cannot open its window: the display &quot;%1&quot; cannot be reached.</source>
        <translation>Numoria のウィンドウを開けません。画面「%1」につながりません。</translation>
    </message>
    <message>
        <source>Without a window, Numoria saves worksheets as a PDF file with --pdf FILE, or prints them with --print; numoria --help tells all its options.</source>
        <translation>ウィンドウがなくても、--pdf FILE でプリントを PDF ファイルに保存したり、--print で印刷したりできます。オプションの一覧は numoria --help で見られます。</translation>
    </message>
</context>
<context>
    <name>PdfFileNames</name>
    <message>
        <source>answers</source>
        <comment>the answer key&apos;s file beside the sheets&apos; files: numoria-482913-answers.pdf</comment>
        <translation>解答</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>Numoria worksheets</source>
        <translation>Numoria 算数プリント</translation>
    </message>
    <message>
        <source>Numoria worksheet %1 of %2</source>
        <translation>Numoria 算数プリント %1/%2</translation>
    </message>
    <message>
        <source>Numoria worksheets, set %1</source>
        <translation>Numoria 算数プリント セット %1</translation>
    </message>
    <message>
        <source>Numoria worksheet %1 of %2, set %3</source>
        <translation>Numoria 算数プリント %1/%2 セット %3</translation>
    </message>
    <message>
        <source>Numoria answer key, sheets %1-%2</source>
        <translation>Numoria 解答 プリント %1〜%2</translation>
    </message>
    <message>
        <source>Numoria answer key, set %1, sheets %2-%3</source>
        <translation>Numoria 解答 セット %1 プリント %2〜%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a job&apos;s or a file&apos;s name, then the unit it practises</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>PrintMessages</name>
    <message>
        <source>There is no printer to print on.</source>
        <translation>印刷できるプリンタがありません。</translation>
    </message>
    <message>
        <source>The print service of this computer is not running, or it stopped.</source>
        <translation>このパソコンの印刷サービスが動いていないか、途中で止まりました。</translation>
    </message>
    <message>
        <source>The print service of this computer does not answer.</source>
        <translation>このパソコンの印刷サービスから返事がありません。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; no longer exists.</source>
        <translation>プリンタ「%1」はもうありません。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs at the moment.</source>
        <translation>プリンタ「%1」は、いま印刷を受け付けていません。</translation>
    </message>
    <message>
        <source>The print service does not allow printing on &quot;%1&quot;.</source>
        <translation>印刷サービスが、プリンタ「%1」への印刷を許可していません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be saved there.</source>
        <translation>ファイル「%1」はその場所に保存できません。</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save &quot;%1&quot;.</source>
        <translation>ディスクの空きが足りないため、「%1」を保存できません。</translation>
    </message>
    <message>
        <source>The computer ran out of memory.</source>
        <translation>パソコンのメモリが足りなくなりました。</translation>
    </message>
    <message>
        <source>Nothing was saved; a file of that name from before is unchanged.</source>
        <translation>何も保存していません。同じ名前のファイルが前からあれば、そのまま残っています。</translation>
    </message>
    <message>
        <source>Sheets handed to the print queue before this: %1 of %2.</source>
        <translation>それまでに印刷待ちに送ったプリント：%2枚のうち%1枚。</translation>
    </message>
    <message>
        <source>Saving sheet %1 of %2…</source>
        <translation>%2枚のうち%1枚目を保存しています…</translation>
    </message>
    <message>
        <source>Printing sheet %1 of %2…</source>
        <translation>%2枚のうち%1枚目を印刷に送っています…</translation>
    </message>
    <message>
        <source>The print service of this computer is not running, or it stopped, so nothing can be printed on &quot;%1&quot;.</source>
        <translation>このコンピューターの印刷サービスが動いていないか、止まっています。そのため「%1」に印刷できません。</translation>
    </message>
    <message>
        <source>The print service of this computer does not answer about the printer &quot;%1&quot;.</source>
        <translation>このコンピューターの印刷サービスが、プリンタ「%1」について応答しません。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the worksheet.</source>
        <translation>プリンタ「%1」がプリントを受け付けませんでした。</translation>
    </message>
    <message>
        <source>The print service gave an answer Numoria does not understand when it handed a sheet to &quot;%1&quot;.</source>
        <translation>「%1」にプリントを渡したとき、印刷サービスからNumoriaの分からない応答が返ってきました。</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; failed.</source>
        <translation>「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>Numoria ran into a fault of its own while printing.</source>
        <translation>印刷の途中で、Numoria自身の不具合が起きました。</translation>
    </message>
    <message>
        <source>The print service said: %1</source>
        <translation>印刷サービスからのメッセージ：%1</translation>
    </message>
    <message>
        <source>The system said: %1</source>
        <translation>システムからのメッセージ：%1</translation>
    </message>
    <message>
        <source>Saving the answer key…</source>
        <translation>解答を保存しています…</translation>
    </message>
    <message>
        <source>Printing the answer key…</source>
        <translation>解答を印刷に送っています…</translation>
    </message>
    <message>
        <source>The sheet that was on its way may still come out later.</source>
        <translation>送っている途中だったプリントが、あとから印刷されることがあります。</translation>
    </message>
    <message>
        <source>Sheets handed to the printer&apos;s driver before this: %1 of %2.</source>
        <translation>それまでにプリンターのドライバーに渡したプリント：%2枚のうち%1枚。</translation>
    </message>
    <message>
        <source>Sheets handed to the printer&apos;s driver: %1 of %2.</source>
        <translation>プリンターのドライバーに渡したプリント：%2枚のうち%1枚。</translation>
    </message>
    <message>
        <source>Sheets handed to the print queue: %1 of %2.</source>
        <translation>印刷待ちに送ったプリント：%2枚のうち%1枚。</translation>
    </message>
    <message>
        <source>sheet %1</source>
        <translation>%1 枚目</translation>
    </message>
    <message>
        <source>sheets %1–%2</source>
        <translation>%1〜%2 枚目</translation>
    </message>
    <message>
        <source>The files of the first %1 of the %2 sheets are saved, each whole; the file that failed is as it was before.</source>
        <translation>%2枚のうち最初の%1枚のファイルは、それぞれ全部保存されています。保存できなかったファイルは元のままです。</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Printer setup</source>
        <translation>プリンタの設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sheets are still being printed. Stop after the sheet on its way and close Numoria?</source>
        <translation>まだ印刷しています。いま送っている1枚のあとで止めて、Numoriaを閉じますか？</translation>
    </message>
    <message>
        <source>Stop after this sheet and close</source>
        <translation>この1枚のあとで止めて閉じる</translation>
    </message>
    <message>
        <source>Keep printing</source>
        <translation>印刷を続ける</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDFファイル (*.pdf)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds worksheets Numoria saved since it started. Write over them?</source>
        <translation>ファイル「%1」には、Numoriaを起動してから保存したプリントが入っています。上書きしますか？</translation>
    </message>
    <message>
        <source>Write over them</source>
        <translation>上書きする</translation>
    </message>
    <message>
        <source>Choose another file</source>
        <translation>別のファイルを選ぶ</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of these names are there already. Write over them?</source>
        <translation>
            <numerusform>同じ名前のファイルが%n個あります。上書きしますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>上書きしない</translation>
    </message>
</context>
<context>
    <name>SetText</name>
    <message>
        <source>R</source>
        <comment>between a quotient and its remainder, as in 7 R 3</comment>
        <translation>あまり</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>All fourteen kinds</source>
        <translation>14種類</translation>
    </message>
    <message>
        <source>Decimals: + and −</source>
        <translation>小数のたし算・ひき算</translation>
    </message>
    <message>
        <source>Fractions: + and −</source>
        <translation>分数のたし算・ひき算</translation>
    </message>
    <message>
        <source>Fractions: ×</source>
        <translation>分数のかけ算</translation>
    </message>
    <message>
        <source>Fractions: ÷</source>
        <translation>分数のわり算</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>整数の計算</translation>
    </message>
    <message>
        <source>Adding within 10</source>
        <translation>たし算（10まで）</translation>
    </message>
    <message>
        <source>Subtracting within 10</source>
        <translation>ひき算（10まで）</translation>
    </message>
    <message>
        <source>Adding with carrying</source>
        <translation>くり上がりのあるたし算</translation>
    </message>
    <message>
        <source>Subtracting with borrowing</source>
        <translation>くり下がりのあるひき算</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>かけ算九九</translation>
    </message>
    <message>
        <source>Dividing by the tables</source>
        <translation>わり算（九九）</translation>
    </message>
    <message>
        <source>Dividing with a remainder</source>
        <translation>あまりのあるわり算</translation>
    </message>
    <message>
        <source>decimals + and −</source>
        <comment>after a set&apos;s number</comment>
        <translation>小数のたし算・ひき算</translation>
    </message>
    <message>
        <source>fractions + and −</source>
        <comment>after a set&apos;s number</comment>
        <translation>分数のたし算・ひき算</translation>
    </message>
    <message>
        <source>fractions ×</source>
        <comment>after a set&apos;s number</comment>
        <translation>分数のかけ算</translation>
    </message>
    <message>
        <source>fractions ÷</source>
        <comment>after a set&apos;s number</comment>
        <translation>分数のわり算</translation>
    </message>
    <message>
        <source>whole numbers</source>
        <comment>after a set&apos;s number</comment>
        <translation>整数の計算</translation>
    </message>
    <message>
        <source>adding within 10</source>
        <comment>after a set&apos;s number</comment>
        <translation>たし算（10まで）</translation>
    </message>
    <message>
        <source>subtracting within 10</source>
        <comment>after a set&apos;s number</comment>
        <translation>ひき算（10まで）</translation>
    </message>
    <message>
        <source>adding with carrying</source>
        <comment>after a set&apos;s number</comment>
        <translation>くり上がりのあるたし算</translation>
    </message>
    <message>
        <source>subtracting with borrowing</source>
        <comment>after a set&apos;s number</comment>
        <translation>くり下がりのあるひき算</translation>
    </message>
    <message>
        <source>times tables</source>
        <comment>after a set&apos;s number</comment>
        <translation>かけ算九九</translation>
    </message>
    <message>
        <source>dividing by the tables</source>
        <comment>after a set&apos;s number</comment>
        <translation>わり算（九九）</translation>
    </message>
    <message>
        <source>dividing with a remainder</source>
        <comment>after a set&apos;s number</comment>
        <translation>あまりのあるわり算</translation>
    </message>
    <message>
        <source>Grade %1</source>
        <translation>%1年</translation>
    </message>
    <message>
        <source>Column adding, 2 digits</source>
        <translation>2けたのたし算の筆算</translation>
    </message>
    <message>
        <source>Column subtracting, 2 digits</source>
        <translation>2けたのひき算の筆算</translation>
    </message>
    <message>
        <source>Column adding, 3 digits</source>
        <translation>3けたのたし算の筆算</translation>
    </message>
    <message>
        <source>Column subtracting, 3 digits</source>
        <translation>3けたのひき算の筆算</translation>
    </message>
    <message>
        <source>Column multiplying by 1 digit</source>
        <translation>かけ算の筆算（×1けた）</translation>
    </message>
    <message>
        <source>Column multiplying by 2 digits</source>
        <translation>かけ算の筆算（×2けた）</translation>
    </message>
    <message>
        <source>Long division by 1 digit</source>
        <translation>わり算の筆算（÷1けた）</translation>
    </message>
    <message>
        <source>Long division by 2 digits</source>
        <translation>わり算の筆算（÷2けた）</translation>
    </message>
    <message>
        <source>column adding, 2 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>2けたのたし算の筆算</translation>
    </message>
    <message>
        <source>column subtracting, 2 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>2けたのひき算の筆算</translation>
    </message>
    <message>
        <source>column adding, 3 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>3けたのたし算の筆算</translation>
    </message>
    <message>
        <source>column subtracting, 3 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>3けたのひき算の筆算</translation>
    </message>
    <message>
        <source>column multiplying by 1 digit</source>
        <comment>after a set&apos;s number</comment>
        <translation>かけ算の筆算（×1けた）</translation>
    </message>
    <message>
        <source>column multiplying by 2 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>かけ算の筆算（×2けた）</translation>
    </message>
    <message>
        <source>long division by 1 digit</source>
        <comment>after a set&apos;s number</comment>
        <translation>わり算の筆算（÷1けた）</translation>
    </message>
    <message>
        <source>long division by 2 digits</source>
        <comment>after a set&apos;s number</comment>
        <translation>わり算の筆算（÷2けた）</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>Choose a printer in printersetup, or choose printing to a PDF file there, then press GO again.</source>
        <translation>「printersetup」でプリンタを選ぶか、PDFファイルへの保存を選んでから、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Restart the computer (or start its print service), then press GO again.</source>
        <translation>パソコンを再起動して（または印刷サービスを起動して）から、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Wait a little and press GO again.</source>
        <translation>しばらく待ってから、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Choose a printer in printersetup, then press GO again.</source>
        <translation>「printersetup」でプリンタを選んでから、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Check that the printer is switched on and ready, or choose another printer in printersetup, then press GO again.</source>
        <translation>プリンタの電源が入っていて印刷できる状態か確かめるか、「printersetup」で別のプリンタを選んでから、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer, or choose another printer in printersetup.</source>
        <translation>このパソコンを管理している人に相談するか、「printersetup」で別のプリンタを選んでください。</translation>
    </message>
    <message>
        <source>Check the printer, or choose another printer in printersetup, then press GO again.</source>
        <translation>プリンタを確かめるか、「printersetup」で別のプリンタを選んでから、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Check the printer&apos;s settings in the print service, or choose another printer in printersetup, then press GO again.</source>
        <translation>印刷サービスでプリンタの設定を確かめるか、「printersetup」で別のプリンタを選んでから、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Choose a folder you can save in with printersetup, then press GO again.</source>
        <translation>「printersetup」で保存できるフォルダを選んでから、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Free some disk space, or choose another place in printersetup, then press GO again.</source>
        <translation>ディスクの空きを増やすか、「printersetup」で別の保存場所を選んでから、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Choose another place in printersetup, then press GO again.</source>
        <translation>「printersetup」で別の保存場所を選んでから、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Close other programs, then press GO again.</source>
        <translation>ほかのアプリを閉じてから、もう一度GOを押してください。</translation>
    </message>
    <message>
        <source>Press GO again. If it happens again, please tell the makers of Numoria.</source>
        <translation>もう一度GOを押してください。また起きるときは、Numoriaの作者にお知らせください。</translation>
    </message>
    <message>
        <source>Free some disk space, or save them in another place.</source>
        <translation>ディスクの空きを増やすか、別の場所に保存してください。</translation>
    </message>
    <message>
        <source>Save them in a folder you can save in.</source>
        <translation>保存できるフォルダに保存してください。</translation>
    </message>
    <message>
        <source>Save them in another place.</source>
        <translation>別の場所に保存してください。</translation>
    </message>
    <message>
        <source>Press &quot;Print the rest&quot; to save %1: it asks where.</source>
        <translation>「残りを印刷」を押すと、%1を保存します。保存する場所はそのあとで選べます。</translation>
    </message>
    <message>
        <source>Start the print service of this computer, or ask the person who looks after it to.</source>
        <translation>このパソコンの印刷サービスを起動するか、このパソコンを管理している人に起動してもらってください。</translation>
    </message>
    <message>
        <source>Wait a little.</source>
        <translation>しばらく待ってください。</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer to set the printer up again.</source>
        <translation>このパソコンを管理している人に、プリンタをもう一度設定してもらってください。</translation>
    </message>
    <message>
        <source>Check that the printer is switched on and ready.</source>
        <translation>プリンタの電源が入っていて印刷できる状態か確かめてください。</translation>
    </message>
    <message>
        <source>Ask the person who looks after this computer.</source>
        <translation>このパソコンを管理している人に相談してください。</translation>
    </message>
    <message>
        <source>Check the printer.</source>
        <translation>プリンタを確かめてください。</translation>
    </message>
    <message>
        <source>Check the printer&apos;s settings in the print service.</source>
        <translation>印刷サービスでプリンタの設定を確かめてください。</translation>
    </message>
    <message>
        <source>Close other programs.</source>
        <translation>ほかのアプリを閉じてください。</translation>
    </message>
    <message>
        <source>Press &quot;Print the rest&quot; to print %1.</source>
        <translation>「残りを印刷」を押すと、%1を印刷します。</translation>
    </message>
    <message>
        <source>Then press &quot;Print the rest&quot; to print %1.</source>
        <translation>それから「残りを印刷」を押すと、%1を印刷します。</translation>
    </message>
    <message>
        <source>The rest begins with the sheet that may still come out, so it may come out twice.</source>
        <translation>残りは、あとで出てくるかもしれないプリントから始まります。そのプリントは2枚出ることがあります。</translation>
    </message>
    <message>
        <source>If it happens again, please tell the makers of Numoria.</source>
        <translation>また起きるときは、Numoriaの作者にお知らせください。</translation>
    </message>
    <message>
        <source>Press &quot;Print the rest&quot; to save %1 in a new file.</source>
        <translation>「残りを印刷」を押すと、%1を新しいファイルに保存します。</translation>
    </message>
    <message>
        <source>Press &quot;Print the rest&quot; to print %1 with the same settings.</source>
        <translation>「残りを印刷」を押すと、%1を同じ設定で印刷します。</translation>
    </message>
    <message>
        <source>Print the rest</source>
        <translation>残りを印刷</translation>
    </message>
    <message>
        <source>-answers</source>
        <comment>added to the name of the sheets&apos; file for the answer key&apos;s</comment>
        <translation>-解答</translation>
    </message>
    <message>
        <source>Save the answer key</source>
        <translation>解答の保存先</translation>
    </message>
    <message>
        <source>Save the rest of the sheets</source>
        <translation>残りのプリントの保存先</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds the sheets saved before. Choose another file for the rest.</source>
        <translation>ファイル「%1」には、先に保存したプリントが入っています。残りには別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>%1 of set %2</source>
        <comment>%1: the sheets, as in &quot;sheets 13–36&quot;</comment>
        <translation>セット %2 の %1</translation>
    </message>
    <message>
        <source>Saving was stopped before the first sheet. Nothing was saved.</source>
        <translation>1枚目を保存する前に止めました。何も保存していません。</translation>
    </message>
    <message>
        <source>Saving was stopped. The file &quot;%1&quot; holds the first %2 of the %3 sheets.</source>
        <translation>保存を途中で止めました。ファイル「%1」には、%3枚のうち最初の%2枚が入っています。</translation>
    </message>
    <message>
        <source>Printing was stopped.</source>
        <translation>印刷を途中で止めました。</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Waiting for the print service…</source>
        <translation>印刷サービスの準備ができるのを待っています…</translation>
    </message>
    <message>
        <source>Stopping after this sheet…</source>
        <translation>このプリントを送り終えたら止めます…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDFに保存</translation>
    </message>
    <message>
        <source>The folder for one PDF file a sheet</source>
        <translation>1枚ずつ保存するフォルダー</translation>
    </message>
    <message>
        <source>Press &quot;Print the rest&quot; to save %1 beside them.</source>
        <translation>「残りを印刷」を押すと、%1を同じフォルダーに保存します。</translation>
    </message>
    <message>
        <source>Saving was stopped. The files of the first %1 of the %2 sheets are saved in the folder &quot;%3&quot;.</source>
        <translation>保存を途中で止めました。フォルダー「%3」には、%2枚のうち最初の%1枚のファイルが保存されています。</translation>
    </message>
</context>
<context>
    <name>numoria::FocusBox</name>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>The heading of grade %1&apos;s units, not one to choose</source>
        <translation>%1年の単元の見出しです（選べません）</translation>
    </message>
</context>
<context>
    <name>numoria::MainWindow</name>
    <message>
        <source>Sheets</source>
        <translation>枚数</translation>
    </message>
    <message>
        <source>Makes new problems and prints as many sheets as set</source>
        <translation>新しい問題を作り、指定した枚数のプリントを印刷します</translation>
    </message>
    <message>
        <source>Prints the answers along the bottom of every sheet</source>
        <translation>プリントの下の端に答えを印刷します</translation>
    </message>
    <message>
        <source>With answers</source>
        <translation>答えつき</translation>
    </message>
    <message>
        <source>Draws a box beside every problem for the pupil&apos;s answer</source>
        <translation>問題ごとに、答えを書く枠をつけます</translation>
    </message>
    <message>
        <source>Answer boxes</source>
        <translation>答え枠</translation>
    </message>
    <message>
        <source>Chooses the printer, the paper size and the orientation</source>
        <translation>印刷に使うプリンタ、用紙サイズ、向きを選びます</translation>
    </message>
    <message>
        <source>Problem digit size</source>
        <translation>文字サイズ微調整</translation>
    </message>
    <message>
        <source>Answer digit size</source>
        <translation>答えサイズ微調整</translation>
    </message>
    <message>
        <source>The number of the set the last GO printed: the same number prints the same sheets again</source>
        <translation>最後にGOで印刷したセットの番号です。同じ番号で同じプリントをもう一度印刷できます</translation>
    </message>
    <message>
        <source>Prints the set number and the sheet&apos;s number, such as 482913-12, at the top of every sheet</source>
        <translation>セット番号とプリントの番号（例：482913-12）をプリントの上に印刷します</translation>
    </message>
    <message>
        <source>Sheet numbers</source>
        <translation>番号つき</translation>
    </message>
    <message>
        <source>Print again…</source>
        <translation>もう一度印刷…</translation>
    </message>
    <message>
        <source>Prints sheets of a set again, or their answer key, by the set number</source>
        <translation>セット番号を指定して、プリントかその解答をもう一度印刷します</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>セット %1</translation>
    </message>
    <message>
        <source>No set printed yet</source>
        <translation>まだセットを印刷していません</translation>
    </message>
    <message>
        <source>How many sheets GO prints, from 1 to %1</source>
        <translation>GOで印刷するプリントの枚数（1〜%1）</translation>
    </message>
    <message>
        <source>Makes the digits of the problems smaller or larger, from −%1 to %1</source>
        <translation>問題の文字を小さく、または大きくします（−%1〜%1）</translation>
    </message>
    <message>
        <source>Makes the digits of the answers smaller or larger, from −%1 to %1</source>
        <translation>答えの文字を小さく、または大きくします（−%1〜%1）</translation>
    </message>
    <message>
        <source>Which problems the sheets of the sets GO deals practise</source>
        <translation>GO で作るセットのシートで練習する問題</translation>
    </message>
    <message>
        <source>Set %1 · %2</source>
        <translation>セット %1・%2</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>PDFに保存…</translation>
    </message>
    <message>
        <source>Deals a new set as GO does and saves it as PDF: one file, or one file a sheet</source>
        <translation>GOと同じく新しいセットを作り、PDFに保存します。1つのファイルか、1枚ずつ別のファイルに</translation>
    </message>
</context>
<context>
    <name>numoria::PdfSaveDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>PDFに保存</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>1つのファイル</translation>
    </message>
    <message>
        <source>Saves every sheet as a page of one PDF file</source>
        <translation>すべてのプリントを1つのPDFファイルのページとして保存します</translation>
    </message>
    <message>
        <source>One file a sheet</source>
        <translation>1枚ずつ別のファイル</translation>
    </message>
    <message>
        <source>Saves each sheet as a PDF file of its own in a folder, named by its number in the set</source>
        <translation>プリントを1枚ずつ、セットの中の番号を名前にしたPDFファイルとしてフォルダーに保存します</translation>
    </message>
    <message>
        <source>Save the answer key too</source>
        <translation>解答も保存</translation>
    </message>
    <message>
        <source>Saves the answer key of the sheets as a PDF file beside them</source>
        <translation>プリントの解答をPDFファイルとしてその横に保存します</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>numoria::PrintAgainDialog</name>
    <message>
        <source>Set number</source>
        <translation>セット番号</translation>
    </message>
    <message>
        <source>First sheet</source>
        <translation>最初のプリント</translation>
    </message>
    <message>
        <source>Last sheet</source>
        <translation>最後のプリント</translation>
    </message>
    <message>
        <source>%1: type the six digits of the set, as the window shows them after GO.</source>
        <translation>%1：GOのあとに画面に出る6桁の番号を入れてください。</translation>
    </message>
    <message>
        <source>%1: a set number is six digits, from 100000 to 999999.</source>
        <translation>%1：セット番号は100000から999999までの6桁の数字です。</translation>
    </message>
    <message>
        <source>%1: type a sheet number from 1 to 36.</source>
        <translation>%1：1から36までの番号を入れてください。</translation>
    </message>
    <message>
        <source>%1 (%2) comes after %3 (%4): the first sheet cannot be later than the last.</source>
        <translation>%1（%2）が%3（%4）より後になっています。最初のプリントは最後のプリントより後にできません。</translation>
    </message>
    <message>
        <source>Print again</source>
        <translation>もう一度印刷</translation>
    </message>
    <message>
        <source>The same set number prints the same sheets again.</source>
        <translation>同じセット番号なら、同じプリントがもう一度印刷されます。</translation>
    </message>
    <message>
        <source>The six-digit number of the set, as the window shows it after GO</source>
        <translation>GOのあとに画面に出る6桁のセット番号</translation>
    </message>
    <message>
        <source>No GO yet: type a set number</source>
        <translation>まだGOしていません。番号を入れてください</translation>
    </message>
    <message>
        <source>The first sheet printed, from 1 to 36</source>
        <translation>印刷する最初のプリント（1〜36）</translation>
    </message>
    <message>
        <source>The last sheet printed, from 1 to 36</source>
        <translation>印刷する最後のプリント（1〜36）</translation>
    </message>
    <message>
        <source>Problem with the fields</source>
        <translation>入力の誤り</translation>
    </message>
    <message>
        <source>Print the sheets</source>
        <translation>プリントを印刷</translation>
    </message>
    <message>
        <source>Prints these sheets of the set again, as GO printed them</source>
        <translation>このセットのプリントを、GOで印刷したときと同じにもう一度印刷します</translation>
    </message>
    <message>
        <source>Print the answer key</source>
        <translation>解答を印刷</translation>
    </message>
    <message>
        <source>Prints the answers of these sheets, several sheets to a page</source>
        <translation>これらのプリントの答えを、1ページに何枚分かずつ印刷します</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Which problems the sheets of the set practise, as GO dealt it</source>
        <translation>セットのシートで練習する問題(GO で作ったときのもの)</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>PDFに保存…</translation>
    </message>
    <message>
        <source>Saves these sheets of the set, or their answer key too, as PDF</source>
        <translation>セットのこのプリントを（解答も）PDFに保存します</translation>
    </message>
</context>
<context>
    <name>numoria::SheetMiniature</name>
    <message>
        <source>Preview of the printed sheet</source>
        <translation>印刷されるプリントの見本</translation>
    </message>
    <message>
        <source>A sample sheet as GO prints it with the current settings and paper. Press Enter or Space to see it larger.</source>
        <translation>いまの設定と用紙でGOを押したときに印刷されるプリントの見本です。EnterキーかSpaceキーで大きく表示します。</translation>
    </message>
    <message>
        <source>A sample sheet as GO prints it now. Click to see it larger.</source>
        <translation>GOを押すと、このように印刷されます（見本）。クリックすると大きく表示します。</translation>
    </message>
</context>
<context>
    <name>numoria::SheetPreviewWindow</name>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>&lt; Previous sample</source>
        <translation>&lt; 前の見本</translation>
    </message>
    <message>
        <source>Previous sample sheet</source>
        <translation>前の見本のプリント</translation>
    </message>
    <message>
        <source>Show the sample sheet before this one</source>
        <translation>ひとつ前の見本を表示します</translation>
    </message>
    <message>
        <source>Which sample sheet is shown</source>
        <translation>表示している見本の番号</translation>
    </message>
    <message>
        <source>Next sample &gt;</source>
        <translation>次の見本 &gt;</translation>
    </message>
    <message>
        <source>Next sample sheet</source>
        <translation>次の見本のプリント</translation>
    </message>
    <message>
        <source>Show the next of the 36 sample sheets</source>
        <translation>36枚の見本のうち、次の1枚を表示します</translation>
    </message>
    <message>
        <source>The paper GO prints on</source>
        <translation>GOで印刷する用紙</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Show the sheet smaller (Ctrl+-)</source>
        <translation>プリントを小さく表示します（Ctrl+-）</translation>
    </message>
    <message>
        <source>The size of the sheet on the screen</source>
        <translation>画面上のプリントの大きさ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Show the sheet larger (Ctrl++)</source>
        <translation>プリントを大きく表示します（Ctrl++）</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Fit the sheet to the window</source>
        <translation>プリント全体をウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Show the whole sheet in the window</source>
        <translation>プリント全体をウィンドウに収めて表示します</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実際の大きさ</translation>
    </message>
    <message>
        <source>Show the sheet at the size it is printed (Ctrl+0)</source>
        <translation>印刷される実際の大きさで表示します（Ctrl+0）</translation>
    </message>
    <message>
        <source>Sample sheet</source>
        <translation>見本のプリント</translation>
    </message>
    <message>
        <source>The sample sheet as GO prints it with the current settings and paper.</source>
        <translation>いまの設定と用紙でGOを押したときに印刷されるプリントの見本です。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>This is a sample. GO prints new problems with these settings.</source>
        <translation>これは見本です。GOを押すと、この設定で新しい問題が印刷されます。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close the preview</source>
        <translation>プレビューを閉じる</translation>
    </message>
    <message>
        <source>Sample sheet %1 of %2</source>
        <translation>見本 %1枚目（全%2枚）</translation>
    </message>
    <message>
        <source>%1, landscape</source>
        <translation>%1・横向き</translation>
    </message>
    <message>
        <source>%1, portrait</source>
        <translation>%1・縦向き</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Parts of this sheet run into each other (marked in red).</source>
        <translation>このプリントでは、文字や線が重なっているところがあります（赤い枠の部分）。</translation>
    </message>
    <message numerus="yes">
        <source>Parts of %n of the 36 sample sheets run into each other, though not on this one.</source>
        <translation>
            <numerusform>このプリントは大丈夫ですが、36枚の見本のうち%n枚で文字や線が重なっています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a smaller problem digit size and answer digit size.</source>
        <translation>「文字サイズ微調整」と「答えサイズ微調整」を小さくしてください。</translation>
    </message>
    <message>
        <source>Choose a smaller problem digit size.</source>
        <translation>「文字サイズ微調整」を小さくしてください。</translation>
    </message>
    <message>
        <source>Choose a smaller problem digit size, or turn the answer boxes off.</source>
        <translation>「文字サイズ微調整」を小さくするか、「答え枠」を外してください。</translation>
    </message>
    <message>
        <source>Choose a smaller answer digit size.</source>
        <translation>「答えサイズ微調整」を小さくしてください。</translation>
    </message>
    <message>
        <source>Turn the answer boxes off, or choose other paper.</source>
        <translation>「答え枠」を外すか、別の用紙を選んでください。</translation>
    </message>
    <message>
        <source>Choose a smaller answer digit size, or turn the sheet numbers off.</source>
        <translation>「答えサイズ微調整」を小さくするか、「番号つき」を外してください。</translation>
    </message>
</context>
</TS>
