; The Windows installer: the unpacked game (STAGE) into the user's own programs folder,
; a Start-menu entry, an optional desktop shortcut and an uninstaller. No administrator
; rights are asked for. The player's progress in %APPDATA%\whirlwood is never touched.
;   makensis -DVERSION=0.9.0 -DSTAGE=folder -DICON=file.ico -DOUTFILE=setup.exe installer.nsi
Unicode true
; NOTE: the 64-bit stub; the 32-bit one does not start where Windows has no 32-bit layer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

Name "Whirlwood"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Whirlwood"
InstallDirRegKey HKCU "Software\Whirlwood" "InstallDir"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Whirlwood"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\whirlwood.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Whirlwood"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Whirlwood installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Whirlwood developers"

Section "Whirlwood (required)" SecGame
  SectionIn RO
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Whirlwood.lnk" "$INSTDIR\whirlwood.exe"
  WriteRegStr HKCU "Software\Whirlwood" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Whirlwood"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\whirlwood.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; A run's replay (.wwrun) opens in the game, for this user only (no administrator).
  WriteRegStr HKCU "Software\Classes\.wwrun" "" "Whirlwood.Run"
  WriteRegStr HKCU "Software\Classes\.wwrun" "Content Type" "application/x-whirlwood-run"
  WriteRegStr HKCU "Software\Classes\Whirlwood.Run" "" "Whirlwood run"
  WriteRegStr HKCU "Software\Classes\Whirlwood.Run\DefaultIcon" "" "$INSTDIR\whirlwood.exe,0"
  WriteRegStr HKCU "Software\Classes\Whirlwood.Run\shell\open\command" "" '"$INSTDIR\whirlwood.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; Off unless chosen (a silent install makes none).
Section /o "Desktop shortcut" SecDesktop
  SetShellVarContext current
  CreateShortcut "$DESKTOP\Whirlwood.lnk" "$INSTDIR\whirlwood.exe"
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Whirlwood.lnk"
  Delete "$DESKTOP\Whirlwood.lnk"
  ; Only what the installer put there: the game's files, not the player's progress.
  Delete "$INSTDIR\whirlwood.exe"
  Delete "$INSTDIR\whirlwood-content.exe"
  Delete "$INSTDIR\README.txt"
  RMDir /r "$INSTDIR\content"
  RMDir /r "$INSTDIR\fonts"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Whirlwood"
  DeleteRegKey HKCU "Software\Classes\Whirlwood.Run"
  ReadRegStr $0 HKCU "Software\Classes\.wwrun" ""
  StrCmp $0 "Whirlwood.Run" 0 +2
    DeleteRegKey HKCU "Software\Classes\.wwrun"
SectionEnd
