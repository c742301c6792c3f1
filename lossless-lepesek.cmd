@echo off
rem Runs lossless.exe showing the chase step by step (-t) and writing it as a web page
rem beside the output file (--html). Double-click it, or drop input files on it: each is run on
rem its own, its output beside it as NAME.eredmeny.txt for NAME.txt, so that no exercise is
rem written over another.
setlocal
set "here=%~dp0"
if "%~1"=="" (
    "%here%lossless.exe" -t --html
    goto :eof
)
:next
"%here%lossless.exe" -t --html "%~1" "%~dpn1.eredmeny%~x1"
shift
if not "%~1"=="" goto next
