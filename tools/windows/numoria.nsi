; The Numoria installer for Windows: for the current user, without
; administrator rights, into %LOCALAPPDATA%\Programs\Numoria, with a
; Start-menu entry and an entry in Settings > Apps. Speaks Japanese on a
; Japanese Windows and English elsewhere; /S installs (and uninstalls)
; silently. Made by tools/windows/build:
;
;   makensis -DVERSION=1.02 -DSTAGE=<program folder> -DPICTURES=<folder>
;            -DOUTFILE=<setup.exe> numoria.nsi
;
; PICTURES holds the installer's pictures, made from the program's icon art
; by make-installer-pictures: welcome.bmp (the welcome and finish pages),
; header.bmp (the other pages' header), install.ico and uninstall.ico.

; A 64-bit installer for a 64-bit program (it runs where the program runs,
; and where Wine has no 32-bit part).
Target amd64-unicode
!include "MUI2.nsh"

!ifndef VERSION | STAGE | PICTURES | OUTFILE
  !error "VERSION, STAGE, PICTURES and OUTFILE must be defined (see tools/windows/build)"
!endif

!define APP "Numoria"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${APP}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "Numoria authors"
VIAddVersionKey /LANG=1033 "LegalCopyright" "(c) Numoria authors"

; Numoria's own pictures, in both languages alike (they hold no words).
!define MUI_ICON "${PICTURES}/install.ico"
!define MUI_UNICON "${PICTURES}/uninstall.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURES}/welcome.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${PICTURES}/header.bmp"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\numoria.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for a Windows that speaks neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

Section "${APP}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\numoria.exe" "" "$INSTDIR\numoria.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\numoria.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Numoria authors"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${APP}.lnk"
  ; What the installer put there, and nothing else of the folder.
  Delete "$INSTDIR\numoria.exe"
  Delete "$INSTDIR\numoria.com"
  Delete "$INSTDIR\*.dll"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\translations"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
