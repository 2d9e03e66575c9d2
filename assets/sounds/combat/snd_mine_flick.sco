; The beep of a mine, and of the remote robot's light.
; loudness -31
$NEAR
i "Strike"  0      0.02  -14  2400 $SHELL        ; relay
i "Chime"   0.005  0.13  -3   93 0.7             ; beep
i "Zap"     0.005  0.07  -14  880 880 3 0.8 0.1  ; buzzer under it
