' Builds a short news show in Tessaly and plays it, through automation.
'
'   cscript news-show.vbs [/step] [job file]
'
' Tessaly needs RemoteAccess=TRUE in tessal.ini, and must have been started once so that Windows knows it.
' The open job is replaced without a question. With /step each page stays on air until its message is answered.
'
' Some script hosts lack WScript.Arguments.Named and .Unnamed, WScript.StdIn and WScript.Sleep, so the script
' reads its arguments one by one, asks with a message box and waits on the clock where it cannot sleep.
Option Explicit

Const LOWER_THIRD = 0, SUBTITLE = 1, FULL_PAGE = 2, CREDIT_ROLL = 3
Const TAKE_ONE_EVENT = 3, MILLISECONDS_ON_AIR = 3000, MILLISECONDS_BETWEEN_LOOKS = 20
Const SECONDS_A_DAY = 86400

Dim tessaly, pages, jobFile, stepping
Set tessaly = CreateObject("TESSALY.REMOTECG")
pages = 0

Sub ReadArguments()
    Dim i
    For i = 0 To WScript.Arguments.Count - 1
        If LCase(WScript.Arguments(i)) = "/step" Then
            stepping = True
        Else
            jobFile = WScript.Arguments(i)
        End If
    Next
End Sub

Sub Pause(milliseconds)
    Dim ends
    On Error Resume Next
    WScript.Sleep milliseconds
    If Err.Number = 0 Then Exit Sub
    On Error GoTo 0
    ' Timer starts again from nought at midnight, which ends the wait early.
    ends = Timer + milliseconds / 1000
    Do While Timer < ends And Timer + SECONDS_A_DAY > ends
    Loop
End Sub

' A bar in the text begins a new line.
Sub AddPage(name, template, text, transition, frames)
    If pages > 0 Then tessaly.CGControl "log", "down", ""
    pages = pages + 1
    ' Logging is posted, so wait until the new page is there.
    Do While tessaly.CGControl("get", "total", "") < pages
        Pause MILLISECONDS_BETWEEN_LOOKS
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
    If stepping Then
        MsgBox "Page " & page & " of " & pages & " is on air.", vbOKOnly, "Tessaly show"
    Else
        Pause MILLISECONDS_ON_AIR
    End If
End Sub

ReadArguments
tessaly.CGControl "file", "new", ""
AddPage "Headlines", FULL_PAGE, "The Evening News|Harbour bridge reopens|Record harvest in the north|Snow on the way", "dissolve", 12
AddPage "Presenter", LOWER_THIRD, "Maren Holt|Evening News", "wipe", 12
AddPage "Reporter", LOWER_THIRD, "Idris Okafor|At the harbour bridge", "dissolve", 12
AddPage "Interview", SUBTITLE, "We have waited two years for this,|and now we can walk to work again.", "cut", 0
AddPage "Credits", CREDIT_ROLL, "The Evening News|Presenter|Maren Holt|Reporter|Idris Okafor|Titles|Tessaly", "", 150

If jobFile <> "" Then tessaly.CGControl "file", "saveas", jobFile

Dim page
For page = 1 To pages
    Play page
Next
