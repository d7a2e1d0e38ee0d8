' Builds a short news show in Tessaly and plays it, through automation.
'
'   cscript news-show.vbs [/step] [job file]
'
' Tessaly needs RemoteAccess=TRUE in tessal.ini, and must have been started once so that Windows knows it.
' The open job is replaced without a question. With /step each page stays on air until a line is entered.
Option Explicit

Const LOWER_THIRD = 0, SUBTITLE = 1, FULL_PAGE = 2, CREDIT_ROLL = 3
Const TAKE_ONE_EVENT = 3, MILLISECONDS_ON_AIR = 3000

Dim tessaly, pages
Set tessaly = CreateObject("TESSALY.REMOTECG")
pages = 0

' A bar in the text begins a new line.
Sub AddPage(name, template, text, transition, frames)
    If pages > 0 Then tessaly.CGControl "log", "down", ""
    pages = pages + 1
    ' Logging is posted, so wait until the new page is there.
    Do While tessaly.CGControl("get", "total", "") < pages
        WScript.Sleep 20
    Loop
    tessaly.CGControl "set", "layout", template
    tessaly.CGControl "set", "text", Replace(text, "|", vbLf)
    tessaly.CGControl "set", "name", name
    If transition <> "" Then tessaly.CGControl "set", "transition", transition
    tessaly.CGControl "set", "speed", frames
End Sub

Sub Play(page)
    tessaly.CGControl "set", "jobposition", page
    tessaly.Take TAKE_ONE_EVENT
    WScript.Echo "On air: page " & page
    If WScript.Arguments.Named.Exists("step") Then
        WScript.StdIn.ReadLine
    Else
        WScript.Sleep MILLISECONDS_ON_AIR
    End If
End Sub

tessaly.CGControl "file", "new", ""
AddPage "Headlines", FULL_PAGE, "The Evening News|Harbour bridge reopens|Record harvest in the north|Snow on the way", "dissolve", 12
AddPage "Presenter", LOWER_THIRD, "Maren Holt|Evening News", "wipe", 12
AddPage "Reporter", LOWER_THIRD, "Idris Okafor|At the harbour bridge", "dissolve", 12
AddPage "Interview", SUBTITLE, "We have waited two years for this,|and now we can walk to work again.", "cut", 0
AddPage "Credits", CREDIT_ROLL, "The Evening News|Presenter|Maren Holt|Reporter|Idris Okafor|Titles|Tessaly", "", 150

If WScript.Arguments.Unnamed.Count > 0 Then tessaly.CGControl "file", "saveas", WScript.Arguments.Unnamed(0)

Dim page
For page = 1 To pages
    Play page
Next
