@echo off
rem Runs lossless.exe showing the chase step by step (-t) and writing it as a web page
rem beside the output file (--html). Double-click it, or drop an input file on it.
"%~dp0lossless.exe" -t --html %*
