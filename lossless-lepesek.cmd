@echo off
rem Runs lossless.exe showing the chase step by step (-t) and writing it as a web page (--html)
rem for each input file dropped on it, one after the other: the output beside the input as
rem NAME.eredmeny.txt for NAME.txt (NAME.eredmeny for a name without an extension), so that no
rem exercise is written over another, and the page beside the output, opened in the browser.
rem Double-clicked with nothing dropped, it asks for the input's name (typed, or a file dragged
rem into the window). The window waits for a key once, at the end.
setlocal
set "here=%~dp0"
rem Explorer quotes a dropped name only where it holds a blank, and a name with & then cuts the
rem arguments short: the names are read from the whole command line instead, where it holds this
rem file's name, and the window is closed at the end, before the rest of that line would run.
setlocal EnableDelayedExpansion
set "whole=!cmdcmdline!"
if not defined whole (
    endlocal
    goto arguments
)
set "names=!whole:*%~nx0=!"
if "!names!"=="!whole!" (
    endlocal
    goto arguments
)
if "!names:~0,1!!names:~-1!"=="""" set "names=!names:~1,-1!"
set /a dropped=0
for %%a in (!names!) do (
    set /a dropped+=1
    call :one "%%~a"
)
if !dropped! gtr 0 (
    pause
    exit
)
endlocal
:arguments
if not "%~1"=="" goto next
set "in="
set /p "in=Input neve: "
if not defined in goto done
rem A dragged file comes in quotes.
set "in=%in:"=%"
call :one "%in%"
goto done
:next
call :one "%~1"
shift
if not "%~1"=="" goto next
:done
pause
goto :eof

rem one: the run on the input file %1, its output and its page beside it, the page opened
:one
"%here%lossless.exe" -t --html "%~1" "%~dpn1.eredmeny%~x1"
if "%~x1"=="" (set "page=%~dpn1.html") else (set "page=%~dpn1.eredmeny.html")
if not exist "%page%" goto :eof
if defined LOSSLESS_OPEN (
    %LOSSLESS_OPEN% "%page%"
) else (
    start "" "%page%"
)
goto :eof
