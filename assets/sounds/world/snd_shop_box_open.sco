; The shop box takes its nuts and opens.
; loudness -22
$PANEL
i "Scatter"  0     0.16  -5   2200 3400 $PIPE 4 0.1  ; nuts going in
i "Strike"   0.18  0.1   -3   520 $PLATE             ; drawer
i "Strike"   0.2   0.9   -4   2093 $BELL             ; till
i "Servo"    0.24  0.3   -10  180 330 1100           ; shutter
i "Thump"    0.53  0.1   -6   170 80 2
